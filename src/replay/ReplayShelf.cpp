#include "replay/ReplayShelf.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "replay/ReplayStore.h"

namespace replay {
namespace {

// A flat level name as the store writes it ("Mayan-01") back to the level ("Mayan/01").
std::string unflat(std::string name) {
    if (auto dash = name.find('-'); dash != std::string::npos) name[dash] = '/';
    return name;
}

// The whole number a name is made of, or nothing ("07": 7; "Kabuto": none).
std::optional<long long> wholeNumber(const std::string& s) {
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::vector<std::filesystem::path> replaysIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->path().extension() == ReplayStore::kSuffix) found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

ReplayShelf::ReplayShelf(std::filesystem::path folder, std::vector<std::string> worlds)
    : folder_(std::move(folder)), worlds_(std::move(worlds)) {}

ReplayShelf::Entry ReplayShelf::read(const std::filesystem::path& file, std::string level) {
    Entry e;
    e.file = file;
    auto loaded = ReplayFile::load(file);
    if (loaded) {
        e.level = loaded.value().level;
        e.replay = std::move(loaded.value());
    } else {
        e.damage = loaded.error().describe();
        e.level = std::move(level);
    }
    return e;
}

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
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        const std::string stem = it->stem().string();
        const auto dash = stem.find('-');
        out.push_back(read(*it, unflat(dash == std::string::npos ? stem : stem.substr(dash + 1))));
    }
    return out;
}

std::vector<ReplayShelf::Entry> ReplayShelf::best() const {
    std::vector<Entry> out;
    for (const auto& file : replaysIn(folder_ / "best")) out.push_back(read(file, unflat(file.stem().string())));
    std::stable_sort(out.begin(), out.end(), [&](const Entry& a, const Entry& b) { return campaignBefore(a.level, b.level); });
    return out;
}

std::vector<ReplayShelf::Entry> ReplayShelf::endless() const {
    std::vector<std::string> levels;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_ / "endless", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec)) levels.push_back(unflat(it->path().filename().string()));
    std::sort(levels.begin(), levels.end(), [&](const auto& a, const auto& b) { return campaignBefore(a, b); });
    std::vector<Entry> out;
    const ReplayStore store(folder_);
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
