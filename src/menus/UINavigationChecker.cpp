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
    if (auto* m = eSystem->object().getComponent<Module>()) m->setEnabled(on);
}

void UINavigationChecker::withoutGamepad(bool alsoTouch) {
    engine::Engine& e = engine::Engine::instance();
    for (auto* b : e.findComponents<engine::ui::Button>(true)) b->navigation = engine::ui::Navigation::None;
    for (auto* t : e.findComponents<engine::ui::Toggle>(true)) t->navigation = engine::ui::Navigation::None;
    if (eSystem) {
        eSystem->firstSelected = {};
        eSystem->sendNavigationEvents = false;
    }
    setModule<engine::ui::KeyboardMouseInputModule>(true);
    setModule<platform::GamepadUiModule>(false);
    if (alsoTouch) setModule<engine::ui::TouchInputModule>(true);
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
    attached_ = pads.deviceAttached.subscribe([this](platform::GamepadDevice&) { deviceAttached(); });
    detached_ = pads.deviceDetached.subscribe([this](platform::GamepadDevice&) { deviceDetached(); });
}

void UINavigationChecker::deviceDetached() {
    if (platform::GamepadInput::instance().deviceCount() > 0) return;
    withoutGamepad(true);
}

void UINavigationChecker::deviceAttached() {
    if (platform::GamepadInput::instance().deviceCount() < 1) return;
    setModule<engine::ui::KeyboardMouseInputModule>(false);
    setModule<engine::ui::TouchInputModule>(false);
    setModule<platform::GamepadUiModule>(true);
}

} // namespace hivebreak
