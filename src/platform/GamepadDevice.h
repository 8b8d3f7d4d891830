#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Vec2.h"
#include "platform/InputBindings.h"

namespace platform {

// The buttons the game reads from a pad: action 1 is the south face button (jump), action 3
// the west face button (fire), menu is Start.
enum class PadButton { Action1 = 0, Action2 = 1, Action3 = 2, Action4 = 3, Menu = 4 };
inline constexpr int kPadButtonCount = 5;

// Directions of the d-pad or the left stick.
enum class PadDirection { Left = 0, Right = 1, Up = 2, Down = 3 };

// One input device as the game sees it: a gamepad, the keyboard, or the placeholder "None".
// States are for the current frame: held, pressed this frame, released this frame.
class GamepadDevice {
public:
    GamepadDevice(std::int64_t id, std::string name) : id_(id), name_(std::move(name)) {}

    // A number unique among the devices of this run.
    std::int64_t id() const { return id_; }
    // "None" for the placeholder, "Keyboard" for the keyboard, else the pad's own name.
    const std::string& name() const { return name_; }
    // True for the placeholder that stands for no device.
    bool isPlaceholder() const { return id_ == kPlaceholderId; }

    bool held(PadDirection d) const { return directions_[idx(d)]; }
    bool held(PadButton b) const { return held_[idx(b)] && !swallowed_[idx(b)]; }
    // A button pressed and released between two frames reads as pressed and released.
    bool pressed(PadButton b) const { return pressed_[idx(b)] && !swallowed_[idx(b)]; }
    bool released(PadButton b) const { return released_[idx(b)]; }
    // True if any button went down this frame.
    bool anyButtonPressed() const;
    // True if a direction went down this frame.
    bool anyDirectionPressed() const;
    // True if a mission action went down this frame, through the bindings (a rebound key too).
    bool anyActionPressed() const;
    // Every button's press so far is spent: held ones read as up until released.
    void swallowButtons();
    // The left stick, each axis -1..1 (y up), after the dead zone.
    engine::Vec2 stick() const { return stick_; }
    // A mission action through the bindings (GamepadInput::bindings()), for this frame.
    bool actionHeld(GameAction a) const { return actionHeld_[idx(a)]; }
    bool actionPressed(GameAction a) const { return actionPressed_[idx(a)]; }
    bool actionReleased(GameAction a) const { return actionReleased_[idx(a)]; }
    // A mission action as its keys or buttons are, spent or not (what a replay keeps).
    bool actionRawHeld(GameAction a) const { return rawActionHeld_[idx(a)]; }
    bool actionRawPressed(GameAction a) const { return rawActionPressed_[idx(a)]; }
    bool actionRawReleased(GameAction a) const { return rawActionReleased_[idx(a)]; }
    // A pad button by SDL's numbering (0..kPadButtonSlots-1): held, or pressed this frame.
    bool rawHeld(int button) const { return valid(button) && rawHeld_[static_cast<std::size_t>(button)]; }
    bool rawPressed(int button) const { return valid(button) && rawPressed_[static_cast<std::size_t>(button)]; }
    bool rawReleased(int button) const { return valid(button) && rawReleased_[static_cast<std::size_t>(button)]; }

    // Gamepad input only: a new frame (forgets this frame's presses and releases).
    void beginFrame() { pressed_ = {}; released_ = {}; directionPressed_ = {}; rawPressed_ = {}; rawReleased_ = {}; }
    // Gamepad input only: state changes; true when the change counts as using the device.
    bool setButton(PadButton b, bool down);
    bool setDirection(PadDirection d, bool down);
    void setStick(engine::Vec2 s) { stick_ = s; }
    // Gamepad input only: a pad button by SDL's numbering; true when it went down.
    bool setRawButton(int button, bool down);
    // Gamepad input only: the whole frame state of a mission action.
    void setActionFrame(GameAction a, bool held, bool pressed, bool released) {
        rawActionHeld_[idx(a)] = held;
        rawActionPressed_[idx(a)] = pressed;
        rawActionReleased_[idx(a)] = released;
        if (actionSwallowed_[idx(a)]) {
            // A spent press reads as up until it is let go.
            if (!held) actionSwallowed_[idx(a)] = false;
            held = pressed = released = false;
        }
        actionHeld_[idx(a)] = held;
        actionPressed_[idx(a)] = pressed;
        actionReleased_[idx(a)] = released;
    }
    // Gamepad input only: the whole frame state of a button at once (the keyboard device).
    void setButtonFrame(PadButton b, bool held, bool pressed, bool released) {
        swallowed_[idx(b)] = false; // the keyboard spends its keys itself
        held_[idx(b)] = held;
        pressed_[idx(b)] = pressed;
        released_[idx(b)] = released;
    }

    static constexpr std::int64_t kPlaceholderId = 0;

private:
    template <typename E> static std::size_t idx(E e) { return static_cast<std::size_t>(e); }
    static bool valid(int button) { return button >= 0 && button < kPadButtonSlots; }

    std::int64_t id_;
    std::string name_;
    std::array<bool, kPadButtonCount> held_{}, pressed_{}, released_{}, swallowed_{};
    std::array<bool, 4> directions_{}, directionPressed_{};
    engine::Vec2 stick_;
    std::array<bool, kPadButtonSlots> rawHeld_{}, rawPressed_{}, rawReleased_{};
    std::array<bool, kGameActionCount> actionHeld_{}, actionPressed_{}, actionReleased_{}, actionSwallowed_{};
    std::array<bool, kGameActionCount> rawActionHeld_{}, rawActionPressed_{}, rawActionReleased_{};
};

} // namespace platform
