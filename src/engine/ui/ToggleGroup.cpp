/*
 * Finds a group's members by searching the scene for toggles whose group field points here, so
 * there is no list to keep up to date. A toggle that goes on calls notifyOn(), which switches the
 * others off.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/Engine.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

HB_COMPONENT(ToggleGroup);

void ToggleGroup::describe(ClassBuilder<ToggleGroup>& c) { c.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Engine::instance().findComponents<Toggle>(true))
        if (t->group.get() == this) out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn && t->isActiveAndEnabled()) out.push_back(t);
    return out;
}

void ToggleGroup::notifyOn(Toggle& toggle) {
    for (Toggle* t : toggles()) {
        // Activity is not checked, so a disabled member found by toggles() goes off too.
        if (t == &toggle || !t->isOn) continue;
        // Bypass the keep-one rule: the new one is on already.
        t->isOn = false;
        if (SceneObject* g = t->graphic.get()) g->setActive(false);
        // Runs after the state and graphic are set, so a binding sees the toggle already off.
        invokeAll(t->onValueChanged, Value{false});
    }
}

} // namespace engine::ui
