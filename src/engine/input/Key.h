#pragma once
#include <SDL_scancode.h>

namespace engine::input {

// Physical keys, by position on a US layout (so WASD stays where it is on any layout).
// Values are SDL scancodes; any SDL_Scancode may be cast to Key.
enum class Key : int {
    Unknown = SDL_SCANCODE_UNKNOWN,
    A = SDL_SCANCODE_A, D = SDL_SCANCODE_D, P = SDL_SCANCODE_P, S = SDL_SCANCODE_S,
    W = SDL_SCANCODE_W, X = SDL_SCANCODE_X, Z = SDL_SCANCODE_Z, C = SDL_SCANCODE_C, V = SDL_SCANCODE_V,
    Num0 = SDL_SCANCODE_0, Num1 = SDL_SCANCODE_1, Num2 = SDL_SCANCODE_2, Num3 = SDL_SCANCODE_3,
    Num4 = SDL_SCANCODE_4, Num5 = SDL_SCANCODE_5, Num6 = SDL_SCANCODE_6, Num7 = SDL_SCANCODE_7,
    Num8 = SDL_SCANCODE_8, Num9 = SDL_SCANCODE_9,
    Left = SDL_SCANCODE_LEFT, Right = SDL_SCANCODE_RIGHT, Up = SDL_SCANCODE_UP, Down = SDL_SCANCODE_DOWN,
    Space = SDL_SCANCODE_SPACE, Enter = SDL_SCANCODE_RETURN, KeypadEnter = SDL_SCANCODE_KP_ENTER,
    Escape = SDL_SCANCODE_ESCAPE, Backspace = SDL_SCANCODE_BACKSPACE, Tab = SDL_SCANCODE_TAB,
    LeftShift = SDL_SCANCODE_LSHIFT, RightShift = SDL_SCANCODE_RSHIFT,
    LeftAlt = SDL_SCANCODE_LALT, RightAlt = SDL_SCANCODE_RALT,
    LeftCtrl = SDL_SCANCODE_LCTRL, RightCtrl = SDL_SCANCODE_RCTRL,
    F11 = SDL_SCANCODE_F11, F12 = SDL_SCANCODE_F12,
};

// Number of key slots (every scancode).
inline constexpr int kKeyCount = SDL_NUM_SCANCODES;

} // namespace engine::input
