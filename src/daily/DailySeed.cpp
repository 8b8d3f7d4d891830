/*
 * Turns dates and level names into what the daily run needs: a repeatable 64-bit seed, today's UTC
 * date, earlier dates and the world's name. Date steps go through a day number, so month ends and
 * leap years need no cases of their own. The same round trip checks that a date exists.
 */
#include "daily/DailySeed.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace hivebreak::daily {

namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here, and the fraction gives the days before a month: 1 April has (153 * 1
    // + 2) / 5 = 31, so doy is 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::string civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the whole year within
    // the era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return buf;
}

bool number(std::string_view text, unsigned& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // All characters must be used, so "1a" fails, and the unsigned target refuses "-1".
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

std::uint64_t DailySeed::seed(std::string_view date, std::string_view world) {
    // FNV-1a over "date world", then a final mix so nearby dates give far-apart seeds.
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto feed = [&h](std::string_view s) {
        // Bytes are read as unsigned, since a signed char would change the hash of non-ASCII text
        // between platforms.
        for (unsigned char c : s) {
            h ^= c;
            h *= 0x100000001b3ull;
        }
    };
    feed(date);
    feed(" ");
    feed(world);
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebull;
    h ^= h >> 31;
    return h;
}

std::string DailySeed::today() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &utc);
    return buf;
}

std::optional<std::string> DailySeed::daysBefore(std::string_view date, int days) {
    unsigned y = 0, m = 0, d = 0;
    if (days < 0 || date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    if (!number(date.substr(0, 4), y) || !number(date.substr(5, 2), m) || !number(date.substr(8, 2), d))
        return std::nullopt;
    if (m < 1 || m > 12 || d < 1) return std::nullopt;
    const std::int64_t at = daysFromCivil(y, m, d);
    // A day past the month's end (2026-02-30) comes back as another date: not a real one.
    if (civilFromDays(at) != date) return std::nullopt;
    return civilFromDays(at - days);
}

std::string DailySeed::worldOf(std::string_view levelName) {
    // Without a slash find gives npos, and substr then takes the whole name.
    return std::string(levelName.substr(0, levelName.find('/')));
}

} // namespace hivebreak::daily
