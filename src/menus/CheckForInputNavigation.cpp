/*
 * Ties menu navigation to the gamepad input's active device. While that device is a placeholder,
 * the selection is cleared once at creation and the event system's navigation events are switched
 * off again every frame.
 */
#include "menus/CheckForInputNavigation.h"

#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "platform/GamepadInput.h"

namespace hivebreak {

HB_COMPONENT(CheckForInputNavigation);

void CheckForInputNavigation::describe(engine::ClassBuilder<CheckForInputNavigation>& c) {
    c.field("isInTestMode", &CheckForInputNavigation::isInTestMode);
}

void CheckForInputNavigation::onCreate() {
    if (!platform::GamepadInput::instance().activeDevice().isPlaceholder()) return;
    if (auto* es = engine::ui::EventSystem::current()) es->setSelected(nullptr);
}

void CheckForInputNavigation::onFrame() {
    // Test mode stops only this per-frame part; onCreate does not look at the flag.
    if (isInTestMode) return;
    const platform::GamepadDevice& active = platform::GamepadInput::instance().activeDevice();
    if (!active.isPlaceholder()) {
        engine::Log::chatter(active.name()); // every frame: the file only
        return;
    }
    // The event system runs its modules every frame by itself.
    if (auto* es = engine::ui::EventSystem::current()) es->sendNavigationEvents = false;
}

} // namespace hivebreak
