/*
 * Keeps an on/off state in step with its graphic, its group and its bindings. Both setters and
 * onSubmit() go through change(), which may refuse to switch off.
 */
#include "engine/ui/Toggle.h"


namespace engine::ui {

HB_COMPONENT(Toggle);

void Toggle::describe(ClassBuilder<Toggle>& c) {
    c.inherit<Selectable>();
    c.field("isOn", &Toggle::isOn).field("group", &Toggle::group).field("graphic", &Toggle::graphic);
    c.field("onValueChanged", &Toggle::onValueChanged);
    c.method("setIsOn", &Toggle::setIsOn);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    if (SceneObject* g = graphic.get()) g->setActive(isOn);
    // Data can load several toggles as on; claiming the group here turns the others off.
    if (isOn && group) group->notifyOn(*this);
}

void Toggle::change(bool on, bool notify) {
    if (on == isOn) return;
    // The last toggle on in a group that must keep one stays on.
    if (!on && group && !group->allowSwitchOff && isActiveAndEnabled()) {
        bool anotherOn = false;
        // This toggle is still on and so is in the list itself, hence the comparison.
        for (Toggle* t : group->activeToggles()) anotherOn |= t != this;
        if (!anotherOn) return;
    }
    isOn = on;
    if (SceneObject* g = graphic.get()) g->setActive(on);
    if (on && group) group->notifyOn(*this);
    // The flag covers this toggle's own bindings; those of toggles the group switched off have
    // already run.
    if (notify) invokeAll(onValueChanged, Value{on});
}

void Toggle::onSubmit() {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!isOn);
}

} // namespace engine::ui
