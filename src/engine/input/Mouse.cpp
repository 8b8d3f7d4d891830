/*
 * Turns button reports into press and release flags; a repeated report only marks the mouse as
 * used.
 */
#include "engine/input/Mouse.h"

namespace engine::input {

void Mouse::setDown(MouseButton b, bool down) {
    used_ = true;
    if (held_[i(b)] == down) return;
    held_[i(b)] = down;
    if (down) pressed_[i(b)] = true;
    else released_[i(b)] = true;
}

} // namespace engine::input
