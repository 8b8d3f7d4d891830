#pragma once
#include <bitset>

#include "engine/input/Key.h"

namespace engine::input {

// Keyboard state for the current frame: held, pressed this frame, released this frame.
// A key pressed and released between two frames reads as pressed and released, not held.
class Keyboard {
public:
    // True while the key is down.
    bool held(Key k) const { return valid(k) && held_[index(k)] && !swallowed_[index(k)]; }
    // True in the frame the key went down.
    bool pressed(Key k) const { return valid(k) && pressed_[index(k)] && !swallowed_[index(k)]; }
    // True in the frame the key went up.
    bool released(Key k) const { return valid(k) && released_[index(k)]; }
    // True if any key went down this frame.
    bool anyPressed() const { return pressed_.any(); }
    // The keys as the player used them this frame, spent presses included (what a recording
    // of the run must hold): went down, went up, and down now.
    bool wentDown(Key k) const { return valid(k) && wentDown_[index(k)]; }
    bool wentUp(Key k) const { return valid(k) && wentUp_[index(k)]; }
    bool isDown(Key k) const { return valid(k) && held_[index(k)]; }

    // Input system only: start a new frame (forgets this frame's presses and releases).
    void beginFrame() {
        pressed_.reset();
        released_.reset();
        wentDown_.reset();
        wentUp_.reset();
    }
    // Input system only: a key went down or up.
    void setDown(Key k, bool down);
    // Input system only: every key up (focus lost).
    void releaseAll();
    // The key's press is spent: it reads as up until it is released (a tap is forgotten).
    void swallow(Key k);

private:
    static bool valid(Key k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < kKeyCount; }
    static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    std::bitset<kKeyCount> held_, pressed_, released_, swallowed_, wentDown_, wentUp_;
};

} // namespace engine::input
