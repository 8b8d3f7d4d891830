/*
 * Keeps replays as files in three subfolders: recent/ under a running number, best/ with one file
 * per level, and endless/ with a folder per level. The file names carry the order and the level,
 * so listing opens no replay and there is no index to keep in step. keep() writes the recent copy
 * first, trims that folder, then updates best/ or endless/ if the run ranks. Every call reads the
 * folders afresh.
 */
#include "replay/ReplayStore.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/AtomicFile.h"

namespace replay {
namespace {

// The whole number a kept file's name starts with ("000042-Mayan-01": 42); -1 if none.
long long leadingNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    long long v = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    // A dash must follow the digits, so a name such as "42.txt" gives -1 as well.
    return ec == std::errc() && end != name.data() && *end == '-' ? v : -1;
}

// Six digits is a minimum, not a limit: 42 becomes "000042" and 1234567 stays whole. Names of
// different lengths would sort wrongly as text, which is why the lists compare the numbers.
std::string padded(long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%06lld", v);
    return buf;
}

} // namespace

std::string ReplayStore::flat(const std::string& level) {
    std::string s = level;
    std::replace(s.begin(), s.end(), '/', '-');
    return s;
}

// A missing folder gives an empty list, and an error on the way ends the walk with what was found
// so far; neither is reported to the caller.
std::vector<std::filesystem::path> ReplayStore::replaysIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == kSuffix && leadingNumber(it->path()) >= 0) found.push_back(it->path());
    return found;
}

std::vector<std::filesystem::path> ReplayStore::bests() const {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_ / "best", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == kSuffix) found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> ReplayStore::endlessLevels() const {
    std::vector<std::string> levels;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_ / "endless", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec)) levels.push_back(levelOf(it->path()));
    std::sort(levels.begin(), levels.end());
    return levels;
}

// Undoes flat() on a file or folder name: "000042-Mayan-01" loses its number and becomes
// "Mayan/01". Only the first dash left turns into a slash, so later ones stay in the mission's
// name.
std::string ReplayStore::levelOf(const std::filesystem::path& file) {
    std::string name = file.stem().string();
    // A recent one's number goes first.
    if (leadingNumber(file) >= 0) name = name.substr(name.find('-') + 1);
    if (auto dash = name.find('-'); dash != std::string::npos) name[dash] = '/';
    return name;
}

std::vector<std::filesystem::path> ReplayStore::recent() const {
    auto found = replaysIn(folder_ / "recent");
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return leadingNumber(a) < leadingNumber(b); });
    return found;
}

std::filesystem::path ReplayStore::bestFile(const std::string& level) const {
    return folder_ / "best" / (flat(level) + kSuffix);
}

std::vector<std::filesystem::path> ReplayStore::endlessBest(const std::string& level) const {
    // Named "<kills>-<number>": most kills first, the earlier of a tie first.
    auto found = replaysIn(folder_ / "endless" / flat(level));
    auto number = [](const std::filesystem::path& p) {
        const std::string name = p.stem().string();
        // Reads the second number: "000120-000042" gives 42, and a lower one was kept earlier.
        // Without a dash, npos + 1 wraps to 0 and the reading starts at the front.
        return std::atoll(name.c_str() + std::min(name.size(), name.find('-') + 1));
    };
    std::sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        const long long ka = leadingNumber(a), kb = leadingNumber(b);
        return ka != kb ? ka > kb : number(a) < number(b);
    });
    return found;
}

engine::Status<std::string> ReplayStore::keep(const ReplayFile& replay, bool ranks) {
    const std::string text = replay.text();
    std::error_code ec;
    auto recentNow = recent();
    // recent() is sorted by number, so its last file has the highest one; an empty folder starts
    // at 1.
    const long long next = recentNow.empty() ? 1 : leadingNumber(recentNow.back()) + 1;
    auto write = [&](const std::filesystem::path& file) -> engine::Status<std::string> {
        if (auto written = engine::AtomicFile::write(file, text); !written) return written.error().describe();
        return {};
    };
    // A failure here returns at once, leaving the older recent files and the rankings as they
    // were.
    if (auto w = write(folder_ / "recent" / (padded(next) + "-" + flat(replay.level) + kSuffix)); !w) return w;
    recentNow = recent();
    // Adding kRecent to i, rather than taking it from the size, avoids unsigned wrap-around when
    // few files exist. The oldest go first. A failed removal is ignored, and the next keep() tries
    // that file again.
    for (std::size_t i = 0; i + kRecent < recentNow.size(); ++i) std::filesystem::remove(recentNow[i], ec);

    if (ranks && replay.cleared && !replay.endless) {
        const auto best = bestFile(replay.level);
        // Only a strictly shorter time replaces the best, so an equal one leaves the earlier
        // replay in place.
        auto old = ReplayFile::load(best);
        // A damaged or missing best gives way.
        if (!old || replay.seconds < old.value().seconds)
            if (auto w = write(best); !w) return w;
    }
    if (ranks && replay.endless) {
        auto kept = endlessBest(replay.level);
        // The last one kept has the fewest kills. Once the list is full a new run must beat it
        // outright, as a tie would rank behind it and be removed again.
        if (kept.size() < kEndlessBest || replay.kills > leadingNumber(kept.back())) {
            const auto folder = folder_ / "endless" / flat(replay.level);
            // 120 kills in the replay numbered 42 is named "000120-000042"; the second number is
            // the one its recent copy has.
            if (auto w = write(folder / (padded(replay.kills) + "-" + padded(next) + kSuffix)); !w) return w;
            kept = endlessBest(replay.level);
            for (std::size_t i = kEndlessBest; i < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
        }
    }
    return {};
}

} // namespace replay
