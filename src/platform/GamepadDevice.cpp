#include "platform/GamepadDevice.h"

namespace platform {

bool GamepadDevice::anyButtonPressed() const {
    for (bool p : pressed_)
        if (p) return true;
    return false;
}

bool GamepadDevice::setButton(PadButton b, bool down) {
    std::size_t i = idx(b);
    if (held_[i] == down) return false;
    held_[i] = down;
    if (down) pressed_[i] = true;
    else released_[i] = true;
    return down;
}

bool GamepadDevice::setRawButton(int button, bool down) {
    if (!valid(button)) return false;
    auto i = static_cast<std::size_t>(button);
    if (rawHeld_[i] == down) return false;
    rawHeld_[i] = down;
    if (down) rawPressed_[i] = true;
    else rawReleased_[i] = true;
    return down;
}

bool GamepadDevice::setDirection(PadDirection d, bool down) {
    std::size_t i = idx(d);
    if (directions_[i] == down) return false;
    directions_[i] = down;
    return down;
}

} // namespace platform
