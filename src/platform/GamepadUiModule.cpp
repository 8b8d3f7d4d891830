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
    // A key pressed again while the direction still reads held (two quick taps) moves again.
    bool fresh = false;
    if (held && input.isKeyboard(pad)) {
        using engine::input::Key;
        const auto& kb = engine::input::Input::instance().keyboard();
        switch (*held) {
        case MoveDirection::Left: fresh = kb.pressed(Key::Left) || kb.pressed(Key::A); break;
        case MoveDirection::Right: fresh = kb.pressed(Key::Right) || kb.pressed(Key::D); break;
        case MoveDirection::Up: fresh = kb.pressed(Key::Up) || kb.pressed(Key::W); break;
        case MoveDirection::Down: fresh = kb.pressed(Key::Down) || kb.pressed(Key::S); break;
        }
    }
    if (auto m = repeater_.update(held, fresh, engine::Engine::instance().time().unscaledDeltaTime())) events.move(*m);
    if (input.isKeyboard(pad)) {
        // Up is also the keyboard's jump button; in menus it only moves.
        using engine::input::Key;
        const auto& kb = engine::input::Input::instance().keyboard();
        if (kb.pressed(Key::Enter) || kb.pressed(Key::KeypadEnter)) events.submit(true);
        else if (kb.pressed(Key::Space)) events.submit();
        if (kb.pressed(Key::Tab))
            events.move(kb.held(Key::LeftShift) || kb.held(Key::RightShift) ? MoveDirection::Up : MoveDirection::Down);
        if (kb.pressed(Key::Escape)) events.cancel();
        return;
    }
    if (pad.pressed(PadButton::Action1)) events.submit();
    if (pad.pressed(PadButton::Action2)) events.cancel();
}

} // namespace platform
