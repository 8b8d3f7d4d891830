#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "replay/ReplayFile.h"

namespace replay {

// The replays kept in the data folder's replays/: the last twenty finished missions
// (recent/), the fastest clear of each mission (best/), and the ten endless runs with the
// most kills of each endless level (endless/<level>/). Every file is written whole or not at
// all. Needs no engine, so it may run off the main thread (one keep() at a time).
class ReplayStore {
public:
    static constexpr std::size_t kRecent = 20;
    static constexpr std::size_t kEndlessBest = 10;
    // The file suffix of a replay.
    static constexpr const char* kSuffix = ".hbreplay";

    // `folder` is the data folder's replays/ (made when the first replay is kept).
    explicit ReplayStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Keeps `replay` among the recent ones, and as a best where it beats the one kept (a
    // clear faster than the mission's best; an endless run with more kills than the tenth).
    // Only a run that `ranks` can be a best: a practice run (slowed, perhaps) or a daily run
    // (whose kills go on no endless board) is kept among the recent ones alone.
    // An error names the file that could not be written; what was kept before stays.
    engine::Status<std::string> keep(const ReplayFile& replay, bool ranks = true);

    // The recent replays, oldest first.
    std::vector<std::filesystem::path> recent() const;
    // Where the fastest clear of `level` is kept.
    std::filesystem::path bestFile(const std::string& level) const;
    // The kept endless runs of `level`, most kills first.
    std::vector<std::filesystem::path> endlessBest(const std::string& level) const;
    // The kept best clears, one file per mission, in the order of their names.
    std::vector<std::filesystem::path> bests() const;
    // The endless levels that have runs kept ("Mayan/Endless"), in the order of their names.
    std::vector<std::string> endlessLevels() const;
    // The level a kept file's name stands for ("Mayan-01", "000042-Mayan-01": "Mayan/01").
    static std::string levelOf(const std::filesystem::path& file);

private:
    // A level name as one file name ("Mayan/01": "Mayan-01").
    static std::string flat(const std::string& level);
    static std::vector<std::filesystem::path> replaysIn(const std::filesystem::path& folder);

    std::filesystem::path folder_;
};

} // namespace replay
