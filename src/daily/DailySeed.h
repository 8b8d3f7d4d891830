#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hivebreak::daily {

// The daily run's seed and calendar. A date is "YYYY-MM-DD" in UTC, so every player has the
// same day at the same moment, and the same day's run on a world is the same for all of them.
class DailySeed {
public:
    // The random seed of `world`'s ("Mayan", "Desert", ...) run on `date`: a fixed hash of both,
    // the same on every build and platform.
    static std::uint64_t seed(std::string_view date, std::string_view world);
    // Today's date in UTC.
    static std::string today();
    // The date `days` (>= 0) before `date`; nullopt when `date` is not a real "YYYY-MM-DD" date.
    static std::optional<std::string> daysBefore(std::string_view date, int days);
    // The world of an endless level name ("Mayan/Endless" gives "Mayan").
    static std::string worldOf(std::string_view levelName);
};

} // namespace hivebreak::daily
