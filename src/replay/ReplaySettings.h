#pragma once
#include <string>

#include "replay/ReplayFile.h"

namespace replay {

// The player's settings that change how a mission plays, kept with its replay and set again
// before it plays back: the character, the unlocked weapons (the endless capsules drop them),
// the moonwalk and, for a practice run, whether it was slowed.
class ReplaySettings {
public:
    // Fills `replay`'s settings from the running preference store; `practice`: the run is one.
    static void capture(ReplayFile& replay, bool practice);
    // Writes `replay`'s settings into the running preference store (a fresh one, made for the
    // playback: nothing is saved).
    static void apply(const ReplayFile& replay);
    // Why this game cannot set `replay`'s settings (a weapon it does not have), or empty.
    static std::string problem(const ReplayFile& replay);
};

} // namespace replay
