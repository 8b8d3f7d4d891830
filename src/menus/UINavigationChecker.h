#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/EventSystem.h"

namespace hivebreak {

// Switches a menu scene's input handling as gamepads come and go: with no device the menus
// take touches and clicks only (nothing selected, no navigation); with one, the gamepad module
// drives a selection.
class UINavigationChecker : public engine::Component {
public:
    engine::ui::EventSystem* eSystem = nullptr;

    static void describe(engine::ClassBuilder<UINavigationChecker>& c);
    void onCreate() override;

private:
    void withoutGamepad(bool alsoTouch);
    void deviceAttached();
    void deviceDetached();
    template <typename Module> void setModule(bool on);

    engine::Subscription attached_, detached_;
};

} // namespace hivebreak
