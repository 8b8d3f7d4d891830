/*
 * Checks how a practice time is worked out and how the best one is stored. The first test turns
 * frame counts into hundredths of a second and then into the timer's text; the second offers such
 * hundredths to a preference store and reads the best back. The second uses a store of its own, so
 * its steps build on each other and on nothing else.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/PreferenceStore.h"
#include "practice/PracticeRecord.h"
#include "practice/PracticeTime.h"

namespace {

using namespace hivebreak::practice;

// Hundredths are frames * 100 / fps, cut off: 1799 frames at 30 give 5996, shown as 00:59.96.
// Negative frames or a zero rate count as no time, and minutes may grow past two digits.
TEST(PracticeTime, FramesBecomeHundredthsAndTheTimerText) {
    struct Row {
        std::int64_t frames;
        int fps;
        const char* shown;
    };
    const Row rows[] = {
        {0, 30, "00:00.00"},       {1, 30, "00:00.03"},          {2, 30, "00:00.06"},  // rounded down, never up
        {3, 30, "00:00.10"},       {30, 30, "00:01.00"},         {1799, 30, "00:59.96"},
        {1800, 30, "01:00.00"},    {30 * 6000, 30, "100:00.00"}, {-5, 30, "00:00.00"},
        {61, 60, "00:01.01"},      {1, 0, "00:00.00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.frames) + " frames at " + std::to_string(r.fps));
        EXPECT_EQ(formatHundredths(hundredths(r.frames, r.fps)), r.shown);
    }
    EXPECT_EQ(framesPerSecond(1.0f / 30.0f), 30);
    EXPECT_EQ(framesPerSecond(1.0f / 60.0f), 60);
    // A zero frame step still yields 1, which keeps the rate usable as a divisor.
    EXPECT_EQ(framesPerSecond(0.0f), 1);
}

// The best time: the first clear is kept, then only a faster one replaces it.
TEST(PracticeRecord, KeepsTheFirstTimeAndOnlyImprovesIt) {
    platform::PreferenceStore store;
    EXPECT_EQ(PracticeRecord::best(store, "Mayan/05"), std::nullopt);
    struct Step {
        int offered;
        bool kept;
        int best;
    };
    // The order matters, as each row meets the best left by the one before. An equal time is
    // refused and so is -1, while 0 is a valid time and beats 8999.
    const Step steps[] = {{9000, true, 9000}, {9100, false, 9000}, {9000, false, 9000}, {8999, true, 8999},
                          {-1, false, 8999},  {0, true, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.offered);
        EXPECT_EQ(PracticeRecord::offer(store, "Mayan/05", s.offered), s.kept);
        EXPECT_EQ(PracticeRecord::best(store, "Mayan/05"), s.best);
    }
    EXPECT_EQ(store.keys(), std::vector<std::string>{"Practice.Mayan/05"}) << "one key per mission, nothing else";
    EXPECT_EQ(PracticeRecord::best(store, "Mayan/06"), std::nullopt) << "each mission its own";
    store.setString("Practice.Mayan/06", "fast");
    EXPECT_EQ(PracticeRecord::best(store, "Mayan/06"), std::nullopt) << "a value that is not a time is none";
    EXPECT_TRUE(PracticeRecord::offer(store, "Mayan/06", 100));
}

} // namespace
