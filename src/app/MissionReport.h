#pragma once
#include <filesystem>
#include <string>

#include "engine/Result.h"

namespace app {

// A JSON summary of the mission in the active scene, written at exit so that runs can be
// checked by scripts: level, mode, result, kills, time, shots, whether the character lives.
class MissionReport {
public:
    // The summary of the running engine's mission ("mission": null without one).
    static std::string describe(std::uint64_t seed);
    // Writes `describe(seed)` to `file`; the reason on failure.
    static engine::Status<std::string> write(const std::filesystem::path& file, std::uint64_t seed);
};

} // namespace app
