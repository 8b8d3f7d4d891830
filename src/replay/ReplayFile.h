#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputScript.h"
#include "engine/LoadError.h"
#include "engine/Result.h"

namespace replay {

// One finished mission as a text file: what it needs to be played again (version, level and
// its fingerprint, seed, random state at the mission's start, character, frame time, and the
// settings that change play: practice, unlocked weapons, moonwalk), how it ended, the game's
// actions frame by frame (input script lines on the run's frames) and the hash of the state
// it ended in. The format is in docs/data-formats.md.
struct ReplayFile {
    // The format's number, on the first line ("hivebreak-replay 2"). Format 1 kept the
    // keyboard's keys rather than the game's actions, and is refused.
    static constexpr int kFormat = 2;
    // The most weapons a replay may name (the game has eight to unlock).
    static constexpr std::size_t kMaxWeapons = 32;

    // A practice run plays at full speed or slowed (as the accessibility setting has it).
    enum class Practice { None, FullSpeed, Slow };
    // The largest replay file read (an hour of busy play is well under 2 MiB).
    static constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

    std::string version;          // the game's version (HB_VERSION) that recorded it
    std::string level;            // "Mayan/01"
    std::uint64_t levelHash = 0;  // fingerprint of the level file's bytes (StateHash::ofBytes)
    std::uint64_t seed = 0;       // the run's --seed
    std::array<std::uint64_t, 4> randomState{}; // the random source as the mission scene came in
    std::string character;        // stored name ("Lillith")
    Practice practice = Practice::None;
    std::vector<std::string> weapons; // the unlocked weapons ("Machinegun"), which endless capsules drop
    bool moonwalk = false;        // the moonwalk option was on
    float frameTime = 1.0f / 30.0f; // seconds a frame
    bool endless = false;
    bool cleared = false;         // won (an endless run never is)
    int kills = 0;
    double seconds = 0.0;         // simulated seconds from the mission's start to its decision
    std::int64_t startFrame = 0;  // the run's frame in which the mission scene came in
    std::int64_t endFrame = 0;    // the frame of the decision, from the mission's start
    std::string daily;            // a daily run's UTC date ("2026-12-25"), which seeds it; else empty
    std::string events;           // input script lines by the run's frames, each ending in '\n'
    std::uint64_t finalHash = 0;  // StateHash::ofMission at the decision

    // The file's text.
    std::string text() const;
    // Reads a replay from its text; `file` names it in errors ("file: line 4: reason").
    // Never throws; any damage is an error naming the line.
    static engine::Result<ReplayFile, engine::LoadError> parse(std::string_view text, const std::string& file);
    // Reads a replay file (missing, unreadable, a folder or too large: an error naming it).
    static engine::Result<ReplayFile, engine::LoadError> load(const std::filesystem::path& file);
    // The controls as an input script (parse() has checked they read).
    app::InputScript script() const;
};

} // namespace replay
