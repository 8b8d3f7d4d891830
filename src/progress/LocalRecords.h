#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Installation.h"

namespace hivebreak {

// What the desktop keeps in place of the phones' game services: the achievements earned, each
// with the date it was earned, and the top ten endless runs of each world. Kept in memory and
// written whole to `records.json` in the data folder after every change (docs/preferences.md).
// A file that cannot be read is set aside as `records.json.corrupt` with a warning, and the
// records begin empty. Never throws. Use it from the game thread.
class LocalRecords {
public:
    static constexpr const char* fileName = "records.json";
    // Entries kept on each board.
    static constexpr std::size_t kBoardSize = 10;

    // One finished endless run.
    struct BoardEntry {
        int kills = 0;          // enemies killed
        float time = 0.0f;      // the run's length, seconds
        std::string character;  // the character played ("Commando")
        std::string date;       // "YYYY-MM-DD", the day it was played
        bool operator==(const BoardEntry&) const = default;
    };
    // An achievement as the menus list it.
    struct AchievementRow {
        std::string id;                  // "enemies100", "Machinegun"
        std::string nameKey;             // localization key of its name
        std::optional<std::string> date; // "YYYY-MM-DD" when earned, none while locked
    };

    // Records that never touch disk.
    LocalRecords();
    // The records kept in `folder`, read from its file if there is one; creates nothing.
    explicit LocalRecords(std::filesystem::path folder);
    LocalRecords(const LocalRecords&) = delete;
    LocalRecords& operator=(const LocalRecords&) = delete;

    // Earns `id` on `date` (default today); true when it was not earned before. An earned
    // achievement keeps its first date.
    bool earn(const std::string& id, const std::string& date = today());
    // The date `id` was earned, or none.
    std::optional<std::string> earnedOn(const std::string& id) const;
    // Every achievement of the game-service ids' local list in its order, then any other
    // earned one by id, with its date or none.
    std::vector<AchievementRow> achievements() const;

    // Puts a run on `board` (a leaderboard id, "JungleEndless"): most kills first, then the
    // shorter time, then the earlier entry. Returns its place from 1, or 0 when it did not make
    // the top ten.
    int post(const std::string& board, BoardEntry entry);
    // The entries of `board`, best first; empty for a board never posted to.
    const std::vector<BoardEntry>& board(const std::string& board) const;

    // Writes the file safely (temporary, then rename); true when it is on disk (or the records
    // keep nothing on disk). Failures are logged and the records stay in memory.
    bool save();
    // The file, or empty for in-memory records.
    const std::filesystem::path& file() const { return file_; }

    // Today's local date, "YYYY-MM-DD".
    static std::string today();

    // The installed records, or in-memory ones when none is installed.
    static LocalRecords& instance();

    // Installs records as instance() for as long as it lives (nesting, reverse order).
    using Installation = engine::Installation<LocalRecords>;

private:
    void load();

    std::filesystem::path file_;
    std::map<std::string, std::string> earned_;
    std::map<std::string, std::vector<BoardEntry>> boards_;
};

} // namespace hivebreak
