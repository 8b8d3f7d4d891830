/*
 * Connects a set of toggles to the accessibility store. Each setter writes to Accessibility and
 * then calls showStored, which reads the values back and sets the toggles from them. The component
 * keeps no copy of the settings, so what the rows show comes from the store.
 */
#include "menus/AccessibilityOptions.h"

#include "access/Accessibility.h"
#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace hivebreak {

HB_COMPONENT(AccessibilityOptions);

using access::Accessibility;

void AccessibilityOptions::describe(engine::ClassBuilder<AccessibilityOptions>& c) {
    c.field("presetToggle", &AccessibilityOptions::presetToggle)
        .field("noShakeToggle", &AccessibilityOptions::noShakeToggle)
        .field("noFlashesToggle", &AccessibilityOptions::noFlashesToggle)
        .field("outlinesToggle", &AccessibilityOptions::outlinesToggle)
        .field("largeHudToggle", &AccessibilityOptions::largeHudToggle)
        .field("slowPracticeToggle", &AccessibilityOptions::slowPracticeToggle);
    c.method("setPreset", &AccessibilityOptions::setPreset)
        .method("setNoShake", &AccessibilityOptions::setNoShake)
        .method("setNoFlashes", &AccessibilityOptions::setNoFlashes)
        .method("setOutlines", &AccessibilityOptions::setOutlines)
        .method("setLargeHud", &AccessibilityOptions::setLargeHud)
        .method("setSlowPractice", &AccessibilityOptions::setSlowPractice)
        .method("showStored", &AccessibilityOptions::showStored);
}

// Runs at start, not on each enable: a setting changed elsewhere later shows only after the next
// setter or showStored call.
void AccessibilityOptions::onStart() { showStored(); }

void AccessibilityOptions::setPreset(bool on) {
    Accessibility::setPreset(on);
    showStored();
}

// One setting changed: the preset row follows (on only while all are on).
void AccessibilityOptions::setNoShake(bool on) { Accessibility::set(Accessibility::Setting::NoShake, on); showStored(); }
void AccessibilityOptions::setNoFlashes(bool on) { Accessibility::set(Accessibility::Setting::NoFlashes, on); showStored(); }
void AccessibilityOptions::setOutlines(bool on) { Accessibility::set(Accessibility::Setting::Outlines, on); showStored(); }
void AccessibilityOptions::setLargeHud(bool on) { Accessibility::set(Accessibility::Setting::LargeHud, on); showStored(); }
void AccessibilityOptions::setSlowPractice(bool on) {
    Accessibility::set(Accessibility::Setting::SlowPractice, on);
    showStored();
}

// Pairs each toggle with its stored value and applies them in one loop. A row whose object or
// Toggle is absent is skipped, so a screen may leave some out.
void AccessibilityOptions::showStored() {
    // A new setting needs a row here besides its field, its setter and their entries in describe.
    const struct { const engine::ObjectRef* toggle; bool on; } rows[] = {
        {&presetToggle, Accessibility::presetOn()},
        {&noShakeToggle, Accessibility::noShake()},
        {&noFlashesToggle, Accessibility::noFlashes()},
        {&outlinesToggle, Accessibility::outlines()},
        {&largeHudToggle, Accessibility::largeHud()},
        {&slowPracticeToggle, Accessibility::isOn(Accessibility::Setting::SlowPractice)},
    };
    for (const auto& row : rows) {
        engine::SceneObject* o = row.toggle->get();
        // An ordinary change would notify the bound setter, which would write to the store and
        // come back here.
        if (auto* t = o ? o->getComponent<engine::ui::Toggle>() : nullptr) t->setIsOnWithoutNotify(row.on);
    }
}

} // namespace hivebreak
