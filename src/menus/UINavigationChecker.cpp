/*
 * Matches the menu's input modules and its controls' navigation to the devices attached.
 * onCreate() sets the starting state and subscribes to the attach and detach events.
 * withoutGamepad() saves the navigation of buttons and toggles before turning it off, and
 * restoreNavigation() puts it back when the keyboard attaches; another device attaching only
 * switches modules.
 */
#include "menus/UINavigationChecker.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardMouseInputModule.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchInputModule.h"
#include "platform/GamepadInput.h"
#include "platform/GamepadUiModule.h"

namespace hivebreak {

HB_COMPONENT(UINavigationChecker);

void UINavigationChecker::describe(engine::ClassBuilder<UINavigationChecker>&) {}

template <typename Module> void UINavigationChecker::setModule(bool on) {
    if (!eSystem) return;
    // A module that the event system's object does not carry is skipped, so a scene need not have
    // all three.
    if (auto* m = eSystem->object().getComponent<Module>()) m->setEnabled(on);
}

void UINavigationChecker::withoutGamepad(bool alsoTouch) {
    engine::Engine& e = engine::Engine::instance();
    auto off = [this](engine::ui::Selectable* s) {
        // Saved on the first pass only: a later pass would read the None written here and record
        // it over the scene's own mode.
        if (!savedOnce_) saved_.emplace_back(s, s->navigation);
        s->navigation = engine::ui::Navigation::None;
    };
    for (auto* b : e.findComponents<engine::ui::Button>(true)) off(b);
    for (auto* t : e.findComponents<engine::ui::Toggle>(true)) off(t);
    if (eSystem) {
        if (!savedOnce_) savedFirst_ = eSystem->firstSelected;
        eSystem->firstSelected = {};
        eSystem->sendNavigationEvents = false;
    }
    setModule<engine::ui::KeyboardMouseInputModule>(true);
    setModule<platform::GamepadUiModule>(false);
    if (alsoTouch) setModule<engine::ui::TouchInputModule>(true);
    // Set last, because the controls and firstSelected are both saved only while it is false.
    savedOnce_ = true;
}

void UINavigationChecker::restoreNavigation() {
    // Each reference is looked up again, and a control that no longer exists is skipped. The list
    // is empty, and nothing changes, if withoutGamepad() has not run.
    for (auto& [s, mode] : saved_)
        if (auto* selectable = s.get()) selectable->navigation = mode;
    // Only an empty first selection is filled, so one set in the meantime is kept.
    if (eSystem && !eSystem->firstSelected) eSystem->firstSelected = savedFirst_;
}

void UINavigationChecker::onCreate() {
    eSystem = engine::ui::EventSystem::current();
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    if (pads.deviceCount() == 0) {
        withoutGamepad(false);
    } else {
        setModule<engine::ui::KeyboardMouseInputModule>(false);
        setModule<platform::GamepadUiModule>(true);
    }
    attached_ = pads.deviceAttached.subscribe([this](platform::GamepadDevice& d) { deviceAttached(d); });
    detached_ = pads.deviceDetached.subscribe([this](platform::GamepadDevice&) { deviceDetached(); });
}

void UINavigationChecker::deviceDetached() {
    // Only losing the last device switches to pointer input: with one of two pads gone the count
    // is 1 and the modules stay as they are.
    if (platform::GamepadInput::instance().deviceCount() > 0) return;
    withoutGamepad(true);
}

void UINavigationChecker::deviceAttached(platform::GamepadDevice& device) {
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    if (pads.deviceCount() < 1) return;
    // Keys alone must reach every control; a pad keeps the controls as they are.
    if (pads.isKeyboard(device)) restoreNavigation();
    setModule<engine::ui::KeyboardMouseInputModule>(false);
    setModule<engine::ui::TouchInputModule>(false);
    setModule<platform::GamepadUiModule>(true);
}

} // namespace hivebreak
