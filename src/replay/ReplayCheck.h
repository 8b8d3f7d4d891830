#pragma once
#include <string>

#include "replay/ReplayFile.h"

namespace replay {

// Whether this game can play a replay as it was played.
class ReplayCheck {
public:
    // Empty when `replay` (read from `file`) was recorded by this version on the level file as
    // it is now; else the one line that says why it is refused. Precondition: a live engine.
    static std::string problem(const ReplayFile& replay, const std::string& file);
};

} // namespace replay
