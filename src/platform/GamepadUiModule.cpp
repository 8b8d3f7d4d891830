#include "platform/GamepadUiModule.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "platform/GamepadInput.h"

namespace platform {

HB_COMPONENT(GamepadUiModule);

using engine::ui::MoveDirection;

void GamepadUiModule::process(engine::ui::EventSystem& events) {
    engine::ui::PointerFeed::mouse(events);
    engine::ui::PointerFeed::fingers(events, false);
    GamepadInput& input = GamepadInput::instance();
    GamepadDevice& pad = input.activeDevice();
    // A real device in hand is what navigation is for; menus turn it off while there is none.
    if (!pad.isPlaceholder()) events.sendNavigationEvents = true;
    std::optional<MoveDirection> held;
    if (pad.held(PadDirection::Left)) held = MoveDirection::Left;
    else if (pad.held(PadDirection::Right)) held = MoveDirection::Right;
    else if (pad.held(PadDirection::Up)) held = MoveDirection::Up;
    else if (pad.held(PadDirection::Down)) held = MoveDirection::Down;
    if (auto m = repeater_.update(held, false, engine::Engine::instance().time().unscaledDeltaTime())) events.move(*m);
    if (input.isKeyboard(pad)) {
        // Up is also the keyboard's jump button; in menus it only moves.
        using engine::input::Key;
        const auto& kb = engine::input::Input::instance().keyboard();
        if (kb.pressed(Key::Enter) || kb.pressed(Key::KeypadEnter)) events.submit(true);
        else if (kb.pressed(Key::Space)) events.submit();
        if (kb.pressed(Key::Escape)) events.cancel();
        return;
    }
    if (pad.pressed(PadButton::Action1)) events.submit();
    if (pad.pressed(PadButton::Action2)) events.cancel();
}

} // namespace platform
