#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace platform {

// What the player does in a mission, each bound to keyboard keys and to one pad button.
enum class GameAction { RunLeft = 0, RunRight = 1, Jump = 2, Fire = 3, Pause = 4 };
inline constexpr int kGameActionCount = 5;

// Pad buttons by SDL's game controller numbering (SDL_GameControllerButton: 0 south, 1 east,
// 2 west, 3 north, 4 back, 5 guide, 6 start, 7/8 stick presses, 9/10 shoulders, 11..14 d-pad
// up, down, left, right, then the extra buttons up to 20).
inline constexpr int kPadButtonSlots = 21;

// Which keys and pad buttons do the mission's actions. Escape always pauses and is never
// bound (it cancels a rebind wait); the pad's left stick always runs. Menus do not read these:
// they keep the fixed keys and buttons, so a rebind can never lock the player out of a menu.
class InputBindings {
public:
    // The shipped controls: run arrows and A / D, jump Up, W, Space, Z, fire X, pause P and
    // Enter (and Escape); the pad's d-pad runs, south jumps, west fires, Start pauses.
    static InputBindings defaults();

    // The keys of `a` (Escape is not listed; it pauses whatever the bindings say).
    const std::vector<engine::input::Key>& keys(GameAction a) const { return keys_[idx(a)]; }
    // Binds `a` to `key` alone; false (nothing changes) if the key cannot be bound.
    bool setKey(GameAction a, engine::input::Key key);
    // The pad button of `a` (0..kPadButtonSlots-1).
    int padButton(GameAction a) const { return pad_[idx(a)]; }
    // Binds `a` to `button`; false (nothing changes) if it is not a pad button slot.
    bool setPadButton(GameAction a, int button);

    // True for a key the player may bind: any real key but Escape.
    static bool bindableKey(engine::input::Key key);
    // True if another action shares a key with `a`.
    bool keyClash(GameAction a) const;
    // True if another action shares `a`'s pad button.
    bool padClash(GameAction a) const;

    // Shown on the rebind rows: SDL's key name ("Space", "X"), and a short pad button name.
    static std::string keyName(engine::input::Key key);
    static std::string padButtonName(int button);
    // The keys of `a` as the player reads them: "Left/A".
    std::string keysText(GameAction a) const;

    bool operator==(const InputBindings&) const = default;

private:
    static std::size_t idx(GameAction a) { return static_cast<std::size_t>(a); }
    std::array<std::vector<engine::input::Key>, kGameActionCount> keys_;
    std::array<int, kGameActionCount> pad_{};
};

} // namespace platform
