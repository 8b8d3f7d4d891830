#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/ReplayFile.h"

namespace replay {

// The replays kept in the data folder (ReplayStore's replays/) as the menus list them, in
// three groups. Reads the files as they are on disk each time it is asked; a file that does
// not read is listed as damaged with the reason, never skipped. Needs no engine.
class ReplayShelf {
public:
    enum class Group { Recent, Best, Endless };
    static constexpr int kGroups = 3;

    // One kept file.
    struct Entry {
        std::filesystem::path file;
        std::optional<ReplayFile> replay; // empty when the file is damaged
        std::string damage;               // why it does not read (empty when it does)
        // The level it is of: the replay's, or for a damaged one what its file name says ("Mayan/01").
        std::string level;
    };

    // `folder` is the data folder's replays/ (it may be missing); `worlds` are the worlds'
    // level folders in campaign order ("Mayan", "Desert"...), which orders the best clears
    // and the endless runs; a world not named goes after them, by name.
    ReplayShelf(std::filesystem::path folder, std::vector<std::string> worlds);

    // The entries of `group`: Recent newest first; Best one per mission in campaign order (a
    // world's numbered missions in number order, then its others, as its boss); Endless by
    // world in campaign order, each world's most kills first.
    std::vector<Entry> list(Group group) const;

    // Where `a` comes before `b` in campaign order (levels as "World/Name").
    bool campaignBefore(const std::string& a, const std::string& b) const;

private:
    static Entry read(const std::filesystem::path& file, std::string level);
    std::vector<Entry> recent() const;
    std::vector<Entry> best() const;
    std::vector<Entry> endless() const;

    std::filesystem::path folder_;
    std::vector<std::string> worlds_;
};

} // namespace replay
