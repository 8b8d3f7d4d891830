/*
 * Turns key changes into per-frame press and release flags, with a separate flag that hides a
 * spent press until its key goes up.
 */
#include "engine/input/Keyboard.h"

namespace engine::input {

void Keyboard::setDown(Key k, bool down) {
    if (!valid(k)) return;
    std::size_t i = index(k);
    // A repeated down for a held key ends here, so it makes no second press.
    if (held_[i] == down) return;
    held_[i] = down;
    (down ? wentDown_ : wentUp_)[i] = true;
    if (down) pressed_[i] = true;
    else if (swallowed_[i]) swallowed_[i] = false; // its release was spent with its press
    else released_[i] = true;
}

void Keyboard::swallow(Key k) {
    if (!valid(k)) return;
    std::size_t i = index(k);
    if (held_[i]) swallowed_[i] = true;
    pressed_[i] = false;
    released_[i] = false;
}

void Keyboard::releaseAll() {
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i]) setDown(static_cast<Key>(i), false);
}

} // namespace engine::input
