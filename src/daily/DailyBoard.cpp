/*
 * Keeps one counted attempt per world and day as two integers in the preference store. begin
 * writes the pair with time -1, finish fills it in once, and a time of 0 or more marks the day as
 * closed. day reads one record back, and week collects those found over the last days.
 */
#include "daily/DailyBoard.h"

#include <set>

#include "daily/DailySeed.h"
#include "platform/PreferenceStore.h"

namespace hivebreak::daily {

std::string DailyBoard::key(const std::string& world, const std::string& date) { return "Daily." + world + "." + date; }

bool DailyBoard::begin(const std::string& world, const std::string& date) {
    // Going back 0 days succeeds only for a real date, so this checks the date before a key is
    // made from it.
    if (world.empty() || !DailySeed::daysBefore(date, 0)) return false;
    const std::string k = key(world, date);
    if (store_.hasKey(k)) return false;
    prune(world, date);
    store_.setInt(k, 0);
    store_.setInt(k + ".time", -1);
    store_.save();
    return true;
}

bool DailyBoard::finish(const std::string& world, const std::string& date, int kills, int hundredths) {
    const std::string k = key(world, date);
    // A missing time reads as 0 here, so a record without one counts as closed and is refused.
    if (!store_.hasKey(k) || store_.getInt(k + ".time", 0) >= 0 || kills < 0 || hundredths < 0) return false;
    store_.setInt(k, kills);
    store_.setInt(k + ".time", hundredths);
    store_.save();
    return true;
}

std::optional<DailyEntry> DailyBoard::day(const std::string& world, const std::string& date) const {
    const std::string k = key(world, date);
    if (!store_.hasKey(k)) return std::nullopt;
    return DailyEntry{date, store_.getInt(k, 0), store_.getInt(k + ".time", -1)};
}

std::vector<DailyEntry> DailyBoard::week(const std::string& world, const std::string& today) const {
    std::vector<DailyEntry> shown;
    for (int back = 0; back < kDaysShown; ++back) {
        auto date = DailySeed::daysBefore(today, back);
        if (!date) break;
        if (auto entry = day(world, *date)) shown.push_back(*entry);
    }
    return shown;
}

void DailyBoard::prune(const std::string& world, const std::string& today) {
    std::set<std::string> kept;
    for (int back = 0; back < kDaysShown; ++back)
        if (auto date = DailySeed::daysBefore(today, back)) kept.insert(key(world, *date));
    // With an unreadable today the kept set is empty, and going on would delete all of the world's
    // results.
    if (kept.empty()) return;
    const std::string prefix = "Daily." + world + ".";
    for (const std::string& k : store_.keys()) {
        if (k.rfind(prefix, 0) != 0) continue;
        // The suffix is five characters: "Daily.Mayan.2026-03-01.time" is looked up as
        // "Daily.Mayan.2026-03-01", so a day's two entries stay or go together.
        const std::string base = k.size() > 5 && k.ends_with(".time") ? k.substr(0, k.size() - 5) : k;
        if (!kept.count(base)) store_.deleteKey(k);
    }
}

} // namespace hivebreak::daily
