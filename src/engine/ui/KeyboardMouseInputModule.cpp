/*
 * Feeds one frame of mouse, finger and keyboard input to an event system. Pointers go first, then
 * at most one arrow or WASD move, timed by the repeater, and last the Tab, submit and cancel keys.
 */
#include "engine/ui/KeyboardMouseInputModule.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

HB_COMPONENT(KeyboardMouseInputModule);

using input::Key;

void KeyboardMouseInputModule::process(EventSystem& events) {
    PointerFeed::mouse(events);
    PointerFeed::fingers(events, false);
    const input::Keyboard& kb = input::Input::instance().keyboard();
    // A tap between two frames still moves once.
    auto any = [&](Key a, Key b) { return kb.held(a) || kb.held(b) || kb.pressed(a) || kb.pressed(b); };
    auto pressed = [&](Key a, Key b) { return kb.pressed(a) || kb.pressed(b); };
    std::optional<MoveDirection> held;
    bool fresh = false;
    const struct { Key a, b; MoveDirection d; } keys[] = {{Key::Left, Key::A, MoveDirection::Left},
                                                         {Key::Right, Key::D, MoveDirection::Right},
                                                         {Key::Up, Key::W, MoveDirection::Up},
                                                         {Key::Down, Key::S, MoveDirection::Down}};
    // The first match in table order wins, so Left held together with Up moves left.
    for (const auto& k : keys) {
        if (!any(k.a, k.b)) continue;
        held = k.d;
        fresh = pressed(k.a, k.b);
        break;
    }
    // Runs even with nothing held, so that the repeater forgets the old direction and the next
    // press moves at once.
    if (auto m = repeater_.update(held, fresh, Engine::instance().time().unscaledDeltaTime())) events.move(*m);
    if (kb.pressed(Key::Tab)) events.move(kb.held(Key::LeftShift) || kb.held(Key::RightShift) ? MoveDirection::Up : MoveDirection::Down);
    // Enter goes before Space, so pressing both in one frame submits once.
    if (kb.pressed(Key::Enter) || kb.pressed(Key::KeypadEnter)) events.submit(true);
    else if (kb.pressed(Key::Space)) events.submit();
    if (kb.pressed(Key::Escape)) events.cancel();
}

} // namespace engine::ui
