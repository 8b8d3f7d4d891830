#pragma once
#include "engine/ClassInfo.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/PointerFeed.h"

namespace platform {

// The gamepad module of the user interface: the active device's directions move the
// selection, action 1 submits, action 2 cancels; mouse and touch clicks work as well. While a
// real device is active it keeps the event system's navigation switch on.
class GamepadUiModule : public engine::ui::InputModule {
public:
    static void describe(engine::ClassBuilder<GamepadUiModule>&) {}
    void process(engine::ui::EventSystem& events) override;

private:
    engine::ui::MoveRepeater repeater_;
};

} // namespace platform
