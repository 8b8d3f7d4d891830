/*
 * Checks the rules of the daily run without an engine or scene: the seed made from a date and a
 * world, the counting back of days, and the board that keeps each day's attempt. Dates are passed
 * as year-month-day strings throughout. The board tests each make a local PreferenceStore for the
 * board to write to, and enter a result by calling begin() and then finish() for the same world
 * and date.
 */
#include <gtest/gtest.h>

#include <set>

#include "daily/DailyBoard.h"
#include "daily/DailySeed.h"
#include "platform/PreferenceStore.h"

namespace {

using hivebreak::daily::DailyBoard;
using hivebreak::daily::DailySeed;

TEST(DailySeed, IsStableForADayAndWorldAndDiffersAcrossBoth) {
    // Fixed across builds: every player's run of the day is the same one.
    EXPECT_EQ(DailySeed::seed("2026-12-25", "Mayan"), DailySeed::seed(std::string("2026-12-25"), std::string("Mayan")));
    // The dates differ from 2026-12-25 by a day, a year or eleven months, so a seed that left out
    // a part of the date would show up.
    const char* dates[] = {"2026-12-24", "2026-12-25", "2026-12-26", "2027-12-25", "2026-01-25"};
    const char* worlds[] = {"Mayan", "Desert", "Skycraper", "Space"};
    std::set<std::uint64_t> seeds;
    for (const char* d : dates)
        for (const char* w : worlds) seeds.insert(DailySeed::seed(d, w));
    // The set drops duplicates, so 5 dates times 4 worlds give 20 entries only if no two seeds are
    // equal.
    EXPECT_EQ(seeds.size(), std::size(dates) * std::size(worlds)) << "no two days or worlds share a run";
    // Both pairs read "2026-12-25Mayan" when joined, so the seed has to keep date and world apart.
    EXPECT_NE(DailySeed::seed("2026-12-2", "5Mayan"), DailySeed::seed("2026-12-25", "Mayan"));
    EXPECT_EQ(DailySeed::worldOf("Skycraper/Endless"), "Skycraper");
}

TEST(DailySeed, CountsDaysBackOverMonthsYearsAndLeapDays) {
    struct Row {
        const char* date;
        int back;
        std::optional<std::string> gives;
    };
    // The valid rows cross a year's end and the end of February; 2000 is a leap year because it
    // divides by 400. The others must give nothing: a day or month that does not exist, a
    // two-digit year, a stray letter, a negative count. Going back 0 days therefore still checks
    // the date.
    const Row rows[] = {
        {"2026-12-25", 0, "2026-12-25"}, {"2026-12-25", 6, "2026-12-19"}, {"2027-01-03", 6, "2026-12-28"},
        {"2024-03-01", 1, "2024-02-29"}, {"2023-03-01", 1, "2023-02-28"}, {"2000-03-01", 1, "2000-02-29"},
        {"2026-02-30", 0, std::nullopt}, {"2026-13-01", 0, std::nullopt}, {"26-12-25", 0, std::nullopt},
        {"2026-12-2x", 0, std::nullopt}, {"2026-12-25", -1, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.date) + " - " + std::to_string(r.back));
        EXPECT_EQ(DailySeed::daysBefore(r.date, r.back), r.gives);
    }
    EXPECT_TRUE(DailySeed::daysBefore(DailySeed::today(), 0)) << DailySeed::today();
}

// One attempt a day counts: a second run the same day neither replaces nor adds a result.
TEST(DailyBoard, OnlyTheDaysFirstAttemptCounts) {
    platform::PreferenceStore store;
    DailyBoard board(store);
    ASSERT_TRUE(board.begin("Mayan", "2026-12-25"));
    ASSERT_TRUE(board.day("Mayan", "2026-12-25"));
    EXPECT_FALSE(board.day("Mayan", "2026-12-25")->finished()) << "under way";
    // The first result is 31 kills and 12345 hundredths. The refused calls below must leave both
    // as they are, which is why the entry is read again after them.
    EXPECT_TRUE(board.finish("Mayan", "2026-12-25", 31, 12345));
    EXPECT_FALSE(board.begin("Mayan", "2026-12-25")) << "the day's attempt is spent";
    EXPECT_FALSE(board.finish("Mayan", "2026-12-25", 80, 20000)) << "a second run does not count";
    auto entry = board.day("Mayan", "2026-12-25");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->kills, 31);
    EXPECT_EQ(entry->hundredths, 12345);
    EXPECT_TRUE(board.begin("Desert", "2026-12-25")) << "each world has its own run";
    EXPECT_TRUE(board.begin("Mayan", "2026-12-26")) << "and each day";
    EXPECT_FALSE(board.finish("Space", "2026-12-25", 5, 100)) << "no result without a begun attempt";
    EXPECT_FALSE(board.begin("Mayan", "yesterday"));
}

// The week: newest first, a left run shown unfinished, results older than a week removed.
TEST(DailyBoard, ShowsTheLastSevenDaysNewestFirstAndForgetsOlderOnes) {
    platform::PreferenceStore store;
    DailyBoard board(store);
    for (int day = 10; day <= 25; day += 3) { // 10, 13, 16, 19, 22, 25
        const std::string date = "2026-12-" + std::to_string(day);
        ASSERT_TRUE(board.begin("Mayan", date));
        // The 22nd is begun but never finished. The other days get their own number as kills, so
        // an entry in the wrong place is easy to tell.
        if (day != 22) board.finish("Mayan", date, day, day * 100);
    }
    board.begin("Space", "2026-12-01");
    // Seven days ending on the 25th reach back to the 19th, so of the six days begun only the
    // 19th, 22nd and 25th remain.
    auto week = board.week("Mayan", "2026-12-25");
    ASSERT_EQ(week.size(), 3u);
    EXPECT_EQ(week[0].date, "2026-12-25");
    EXPECT_EQ(week[0].kills, 25);
    EXPECT_EQ(week[1].date, "2026-12-22");
    EXPECT_FALSE(week[1].finished());
    EXPECT_EQ(week[2].date, "2026-12-19");
    EXPECT_FALSE(store.hasKey(DailyBoard::key("Mayan", "2026-12-13"))) << "a week's results are kept, no more";
    EXPECT_FALSE(store.hasKey(DailyBoard::key("Mayan", "2026-12-13") + ".time"));
    EXPECT_TRUE(store.hasKey(DailyBoard::key("Space", "2026-12-01"))) << "another world's week is its own";
    EXPECT_TRUE(board.week("Mayan", "not a date").empty());
}

} // namespace
