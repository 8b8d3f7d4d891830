/*
 * Turns reported button and direction states into held flags and one-time press and release marks.
 * The setters act only on a change and return true just for a new press, while swallowButtons
 * spends the marks already raised.
 */
#include "platform/GamepadDevice.h"

namespace platform {

bool GamepadDevice::anyButtonPressed() const {
    for (bool p : pressed_)
        if (p) return true;
    return false;
}

bool GamepadDevice::anyDirectionPressed() const {
    for (bool p : directionPressed_)
        if (p) return true;
    return false;
}

bool GamepadDevice::anyActionPressed() const {
    for (bool p : actionPressed_)
        if (p) return true;
    return false;
}

void GamepadDevice::swallowButtons() {
    for (std::size_t i = 0; i < held_.size(); ++i) {
        // Only held buttons are marked; marking an idle one would cost its next press the release.
        if (held_[i]) swallowed_[i] = true;
        pressed_[i] = false;
        released_[i] = false;
    }
    // The mission actions read through the bindings: the same press is spent there too.
    for (std::size_t i = 0; i < actionHeld_.size(); ++i) {
        if (actionHeld_[i]) actionSwallowed_[i] = true;
        // The action's held flag drops at once, whereas held_ stays true until the button comes
        // up.
        actionHeld_[i] = actionPressed_[i] = actionReleased_[i] = false;
    }
}

bool GamepadDevice::setButton(PadButton b, bool down) {
    std::size_t i = idx(b);
    // Repeated reports of the same state raise no second press.
    if (held_[i] == down) return false;
    held_[i] = down;
    if (down) pressed_[i] = true;
    else if (swallowed_[i]) swallowed_[i] = false; // its release was spent with its press
    else released_[i] = true;
    return down;
}

bool GamepadDevice::setRawButton(int button, bool down) {
    // Raw numbers come unchecked from the caller, so an invalid one is ignored before it can index
    // the arrays.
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
    if (down) directionPressed_[i] = true;
    return down;
}

} // namespace platform
