#pragma once
#include <utility>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventSystem.h"

namespace platform {
class GamepadDevice;
}

namespace hivebreak {

// Switches a menu scene's input handling as devices come and go: with no device the menus
// take touches and clicks only (nothing selected, no navigation); with a pad, the gamepad
// module drives a selection. The keyboard is a device too: the first arrow or Tab press gives
// the controls their navigation and first selection back, so the menus work with keys alone.
class UINavigationChecker : public engine::Component {
public:
    engine::ui::EventSystem* eSystem = nullptr;

    static void describe(engine::ClassBuilder<UINavigationChecker>& c);
    void onCreate() override;

private:
    void withoutGamepad(bool alsoTouch);
    void deviceAttached(platform::GamepadDevice& device);
    void deviceDetached();
    // The navigation and first selection the scene was made with, put back for the keyboard.
    void restoreNavigation();
    template <typename Module> void setModule(bool on);

    engine::Subscription attached_, detached_;
    std::vector<std::pair<engine::ComponentRef<engine::ui::Selectable>, engine::ui::Navigation>> saved_;
    engine::ObjectRef savedFirst_;
    bool savedOnce_ = false;
};

} // namespace hivebreak
