#pragma once
#include <array>

#include "engine/Vec2.h"

namespace engine::input {

enum class MouseButton { Left = 0, Middle = 1, Right = 2 };

// Mouse state for the current frame. The position is in screen pixels of the 640 x 360
// reference view, origin at the bottom left, y up (outside the view when in the borders).
class Mouse {
public:
    Vec2 position() const { return position_; }
    bool held(MouseButton b) const { return held_[i(b)]; }
    bool pressed(MouseButton b) const { return pressed_[i(b)]; }
    bool released(MouseButton b) const { return released_[i(b)]; }
    // Wheel steps this frame (positive: away from the user).
    float wheel() const { return wheel_; }
    // True once the mouse has moved or clicked since the start.
    bool used() const { return used_; }

    // Input system only.
    void beginFrame() { pressed_ = {}; released_ = {}; wheel_ = 0.0f; }
    void moveTo(Vec2 p) { position_ = p; used_ = true; }
    void setDown(MouseButton b, bool down);
    void addWheel(float steps) { wheel_ += steps; used_ = true; }

private:
    static std::size_t i(MouseButton b) { return static_cast<std::size_t>(b); }
    Vec2 position_{-1.0f, -1.0f};
    std::array<bool, 3> held_{}, pressed_{}, released_{};
    float wheel_ = 0.0f;
    bool used_ = false;
};

} // namespace engine::input
