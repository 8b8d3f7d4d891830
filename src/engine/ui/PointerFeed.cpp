/*
 * Translates engine input into event system calls and turns a held direction into timed moves. The
 * two feeds keep no state, while MoveRepeater remembers the last direction and a countdown between
 * calls.
 */
#include "engine/ui/PointerFeed.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

using input::Input;
using input::TouchPhase;

void PointerFeed::mouse(EventSystem& events) {
    const input::Mouse& m = Input::instance().mouse();
    if (!m.used()) return;
    events.pointer(input::kMouseTouchId, m.position(), m.pressed(input::MouseButton::Left),
                   m.released(input::MouseButton::Left));
}

void PointerFeed::fingers(EventSystem& events, bool includeMouse) {
    for (const input::Touch& t : Input::instance().touches()) {
        if (t.id == input::kMouseTouchId && !includeMouse) continue;
        switch (t.phase) {
        case TouchPhase::Began: events.pointer(t.id, t.position, true, false); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: events.pointer(t.id, t.position, false, false); break;
        case TouchPhase::Ended:
            events.pointer(t.id, t.position, false, true);
            events.cancelPointer(t.id); // the finger is gone: no hover stays behind
            break;
        case TouchPhase::Canceled: events.cancelPointer(t.id); break;
        }
    }
}

std::optional<MoveDirection> MoveRepeater::update(std::optional<MoveDirection> held, bool pressedNow, float realDt) {
    // A new direction or a fresh press restarts the delay and moves at once. Letting go also lands
    // here, and returns the empty direction, so no move is sent.
    if (held != held_ || (held && pressedNow)) {
        held_ = held;
        timer_ = repeatDelay;
        return held;
    }
    if (!held) return std::nullopt;
    timer_ -= realDt;
    if (timer_ > 0.0f) return std::nullopt;
    // Adding keeps the overshoot: a timer at -0.03 makes the next repeat due in 0.07 s. A long
    // frame still gives one move per call.
    timer_ += repeatEvery;
    return held;
}

} // namespace engine::ui
