#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {
class PreferenceStore;
}

namespace hivebreak::daily {

// One day's counted daily run on a world.
struct DailyEntry {
    std::string date;    // "YYYY-MM-DD", UTC
    int kills = 0;       // the run's kills (0 while it is under way or if it was left)
    int hundredths = -1; // its time in hundredths of a second; -1 while under way or left
    bool finished() const { return hundredths >= 0; }
};

// The daily runs' local results: one counted attempt per world and day, kept for a week in
// the preference store under "Daily.<World>.<date>" (kills) and "Daily.<World>.<date>.time"
// (hundredths, -1 until the run ends).
class DailyBoard {
public:
    // How many days a result is kept and shown: today and the six before it.
    static constexpr int kDaysShown = 7;

    explicit DailyBoard(platform::PreferenceStore& store) : store_(store) {}

    // A daily run on `world` starts on `date`: true, and the attempt is marked made (and
    // saved), when it is the day's first; false when the day's attempt is spent already.
    bool begin(const std::string& world, const std::string& date);
    // The counted attempt's result. Only the first result of a begun, unfinished day is kept;
    // true when it was.
    bool finish(const std::string& world, const std::string& date, int kills, int hundredths);
    // The day's counted attempt on `world`, if one was made.
    std::optional<DailyEntry> day(const std::string& world, const std::string& date) const;
    // The counted attempts of `today` and the six days before it, newest first (days without
    // one left out). Empty when `today` is not a date.
    std::vector<DailyEntry> week(const std::string& world, const std::string& today) const;
    // Removes `world`'s results older than the week that ends on `today`.
    void prune(const std::string& world, const std::string& today);

    static std::string key(const std::string& world, const std::string& date);

private:
    platform::PreferenceStore& store_;
};

} // namespace hivebreak::daily
