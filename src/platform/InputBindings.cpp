/*
 * Holds which keys and which pad button drive each mission action, and names them for display.
 * GamepadInput reads the lists at each frame start. The setters check that a value is bindable but
 * accept one that another action already uses; the clash tests report that separately.
 */
#include "platform/InputBindings.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

using engine::input::Key;

InputBindings InputBindings::defaults() {
    InputBindings b;
    b.keys_[idx(GameAction::RunLeft)] = {Key::Left, Key::A};
    b.keys_[idx(GameAction::RunRight)] = {Key::Right, Key::D};
    b.keys_[idx(GameAction::Jump)] = {Key::Up, Key::W, Key::Space, Key::Z};
    b.keys_[idx(GameAction::Fire)] = {Key::X};
    // Escape is left out because GamepadInput adds it to Pause itself.
    b.keys_[idx(GameAction::Pause)] = {Key::P, Key::Enter, Key::KeypadEnter};
    b.pad_[idx(GameAction::RunLeft)] = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    b.pad_[idx(GameAction::RunRight)] = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    b.pad_[idx(GameAction::Jump)] = SDL_CONTROLLER_BUTTON_A;
    b.pad_[idx(GameAction::Fire)] = SDL_CONTROLLER_BUTTON_X;
    b.pad_[idx(GameAction::Pause)] = SDL_CONTROLLER_BUTTON_START;
    return b;
}

bool InputBindings::bindableKey(Key key) {
    int k = static_cast<int>(key);
    return k > SDL_SCANCODE_UNKNOWN && k < SDL_NUM_SCANCODES && key != Key::Escape;
}

bool InputBindings::setKey(GameAction a, Key key) {
    if (!bindableKey(key)) return false;
    // Replaces the whole list: after setKey(Jump, Z), the keys Up, W and Space no longer jump.
    keys_[idx(a)] = {key};
    return true;
}

bool InputBindings::setPadButton(GameAction a, int button) {
    if (button < 0 || button >= kPadButtonSlots) return false;
    pad_[idx(a)] = button;
    return true;
}

// With the defaults, setKey(Fire, Z) succeeds and keyClash(Fire) is then true, as is
// keyClash(Jump).
bool InputBindings::keyClash(GameAction a) const {
    for (int o = 0; o < kGameActionCount; ++o) {
        if (o == static_cast<int>(a)) continue;
        for (Key k : keys_[idx(a)])
            if (std::ranges::find(keys_[static_cast<std::size_t>(o)], k) != keys_[static_cast<std::size_t>(o)].end())
                return true;
    }
    return false;
}

bool InputBindings::padClash(GameAction a) const {
    for (int o = 0; o < kGameActionCount; ++o)
        if (o != static_cast<int>(a) && pad_[static_cast<std::size_t>(o)] == pad_[idx(a)]) return true;
    return false;
}

std::string InputBindings::keyName(Key key) {
    // The game's own words for the keys its help names; SDL's for the rest.
    if (key == Key::Enter) return "Enter";
    if (key == Key::KeypadEnter) return "KP Enter";
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(key));
    // SDL returns an empty string for a scancode without a name; the number is shown instead, such
    // as "#300" for code 300.
    if (name && *name) return name;
    // Built in steps: GCC 12 at -O3 warns falsely about "#" + std::to_string overlapping.
    std::string code = "#";
    code += std::to_string(static_cast<int>(key));
    return code;
}

std::string InputBindings::padButtonName(int button) {
    // The position is SDL's button number, so the order must not change. A slot without a name
    // would be null, which std::string cannot be built from.
    static const char* const kNames[kPadButtonSlots] = {
        "South", "East", "West", "North", "Back", "Guide", "Start", "L-Stick", "R-Stick", "LB", "RB",
        "D-Up", "D-Down", "D-Left", "D-Right", "Misc", "Paddle 1", "Paddle 2", "Paddle 3", "Paddle 4", "Touchpad"};
    if (button < 0 || button >= kPadButtonSlots) return "?";
    return kNames[button];
}

// The default Jump gives "Up/W/Space/Z"; an action without keys gives an empty string.
std::string InputBindings::keysText(GameAction a) const {
    std::string out;
    for (Key k : keys_[idx(a)]) {
        if (!out.empty()) out += "/";
        out += keyName(k);
    }
    return out;
}

} // namespace platform
