#pragma once
#include <cstdint>

#include "engine/Vec2.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen in the current frame. Positions are screen pixels of the
// 640 x 360 reference view, origin at the bottom left, y up.
struct Touch {
    // Stable for the life of the finger; the mouse-as-touch uses kMouseTouchId.
    std::int64_t id = 0;
    Vec2 position;
    // Movement since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

// The id of the touch that the mouse's left button stands for on desktop.
inline constexpr std::int64_t kMouseTouchId = -1;

} // namespace engine::input
