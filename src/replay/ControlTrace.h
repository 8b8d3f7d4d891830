#pragma once
#include <array>
#include <cstdint>
#include <ostream>

#include "platform/InputBindings.h"

namespace replay {

// Writes what a player does in a mission as the game's actions (run left, run right, jump,
// fire, pause), whatever drives them: any key they are bound to, a pad's buttons or stick. A
// replay plays them back on fixed keys (controls()), so a run played on a pad or with rebound
// keys plays back as it was. Menus inside the mission (the brief, the pause panel) are kept by
// what they did, not by the keys pressed in them: the mission's start is "enter" and a pause
// or resume from anywhere (a click, a lost focus) is "pause".
class ControlTrace {
public:
    // The bindings a replay plays on: one key each (left, right, up, X; pause P and Escape),
    // Enter left to the menus.
    static platform::InputBindings controls();

    // Writes the lines of `frame` (a run's frame): the actions' changes, when `live` (the
    // mission was being played as the frame began). Not live, nothing is written but
    // what a menu did: `started` (the mission began this frame) or `pauseFlipped` (it was
    // paused or resumed this frame), after which the held actions are written down as they are.
    void write(std::ostream& out, std::int64_t frame, bool live, bool started, bool pauseFlipped);
    // Forgets what was written (a new take starts with nothing held).
    void reset() { written_ = {}; }

private:
    struct State {
        bool held = false, pressed = false;
    };
    static std::array<State, platform::kGameActionCount> read();
    void follow(std::ostream& out, std::int64_t frame, int action, State now, bool edges);

    std::array<bool, platform::kGameActionCount> written_{}; // held as the replay has it
};

} // namespace replay
