/*
 * Builds the menus' lists from the files on disk. list() picks a group, whose method asks a
 * temporary ReplayStore for the paths and has read() turn each into an entry, damaged or not. The
 * order comes from the store, from campaignBefore(), or from both for the endless runs.
 */
#include "replay/ReplayShelf.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "replay/ReplayStore.h"

namespace replay {
namespace {

// The whole number a name is made of, or nothing ("07": 7; "Kabuto": none).
std::optional<long long> wholeNumber(const std::string& s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number has to take up the whole name, so "7b", an empty name and a value too large for
    // long long all give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

} // namespace

ReplayShelf::ReplayShelf(std::filesystem::path folder, std::vector<std::string> worlds)
    : folder_(std::move(folder)), worlds_(std::move(worlds)) {}

ReplayShelf::Entry ReplayShelf::read(const std::filesystem::path& file, std::string level) {
    Entry e;
    e.file = file;
    auto loaded = ReplayFile::load(file);
    if (loaded) {
        // Copied before the move below, which would leave the loaded replay's level unspecified.
        e.level = loaded.value().level;
        e.replay = std::move(loaded.value());
    } else {
        e.damage = loaded.error().describe();
        e.level = std::move(level);
    }
    return e;
}

// Compares tuples. With worlds Mayan and Desert, "Desert/07" becomes (1, "", 0, 7, "07") and
// "Desert/Kabuto" (1, "", 1, 0, "Kabuto"), so the numbered mission goes first. Unknown worlds
// share the index past the end and are told apart by name. The last field gives "7" and "07" a
// fixed order.
bool ReplayShelf::campaignBefore(const std::string& a, const std::string& b) const {
    auto key = [&](const std::string& level) {
        const auto slash = level.find('/');
        const std::string world = level.substr(0, slash);
        const std::string name = slash == std::string::npos ? std::string() : level.substr(slash + 1);
        const auto known = std::find(worlds_.begin(), worlds_.end(), world);
        const auto number = wholeNumber(name);
        // Numbered missions first, then the world's others (its boss) by name.
        return std::make_tuple(known - worlds_.begin(), known == worlds_.end() ? world : std::string(),
                               number ? 0 : 1, number.value_or(0), name);
    };
    return key(a) < key(b);
}

std::vector<ReplayShelf::Entry> ReplayShelf::recent() const {
    std::vector<Entry> out;
    const auto files = ReplayStore(folder_).recent();
    // The store lists the lowest number first, so walking backwards puts the newest on top.
    for (auto it = files.rbegin(); it != files.rend(); ++it) out.push_back(read(*it, ReplayStore::levelOf(*it)));
    return out;
}

std::vector<ReplayShelf::Entry> ReplayShelf::best() const {
    std::vector<Entry> out;
    for (const auto& file : ReplayStore(folder_).bests()) out.push_back(read(file, ReplayStore::levelOf(file)));
    std::stable_sort(out.begin(), out.end(), [&](const Entry& a, const Entry& b) { return campaignBefore(a.level, b.level); });
    return out;
}

std::vector<ReplayShelf::Entry> ReplayShelf::endless() const {
    const ReplayStore store(folder_);
    std::vector<std::string> levels = store.endlessLevels();
    // The levels are sorted rather than the entries, which leaves each level's ranking by kills
    // untouched. The level is also handed to read(), since an endless file's name holds only
    // numbers.
    std::sort(levels.begin(), levels.end(), [&](const auto& a, const auto& b) { return campaignBefore(a, b); });
    std::vector<Entry> out;
    // The store's own order: most kills first, the earlier of a tie first.
    for (const auto& level : levels)
        for (const auto& file : store.endlessBest(level)) out.push_back(read(file, level));
    return out;
}

std::vector<ReplayShelf::Entry> ReplayShelf::list(Group group) const {
    switch (group) {
    case Group::Recent: return recent();
    case Group::Best: return best();
    case Group::Endless: return endless();
    }
    return {};
}

} // namespace replay
