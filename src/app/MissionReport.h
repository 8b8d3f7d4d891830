#pragma once
#include <filesystem>
#include <string>

#include "engine/Result.h"

namespace app {

class RunReferee;

// A JSON summary of the mission in the active scene, written at exit so that runs can be
// checked by scripts: level, mode, result, kills, time, shots, whether the character lives.
class MissionReport {
public:
    // The summary of the running engine's mission ("mission": null without one); with a
    // referee, also how long the mission took and whether it stalled.
    static std::string describe(std::uint64_t seed, const RunReferee* referee = nullptr);
    // Writes `describe(seed, referee)` to `file`; the reason on failure.
    static engine::Status<std::string> write(const std::filesystem::path& file, std::uint64_t seed,
                                             const RunReferee* referee = nullptr);
};

} // namespace app
