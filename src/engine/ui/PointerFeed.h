#pragma once
#include <optional>

#include "engine/ui/Selectable.h"

namespace engine::ui {

class EventSystem;

// Hands this frame's mouse and fingers from the engine's input to an event system.
class PointerFeed {
public:
    // The mouse as pointer -1 (hover, press, release) once it has been used.
    static void mouse(EventSystem& events);
    // Every finger; with `includeMouse` also the mouse's stand-in touch (for touch-only modules).
    static void fingers(EventSystem& events, bool includeMouse);
};

// Turns a held direction into navigation moves: one at once, then repeats after a delay.
// Uses real time, so menus move while the game is paused.
class MoveRepeater {
public:
    float repeatDelay = 0.5f; // seconds before the first repeat
    float repeatEvery = 0.1f; // seconds between repeats
    // The move to send this frame, if any, for the direction held now; `pressedNow` marks a
    // fresh press (a quick second tap moves again at once).
    std::optional<MoveDirection> update(std::optional<MoveDirection> held, bool pressedNow, float realDt);

private:
    std::optional<MoveDirection> held_;
    float timer_ = 0.0f;
};

} // namespace engine::ui
