/*
 * Keeps runs in a test folder and checks which files a ReplayStore leaves there: the recent ones,
 * the best clear of a mission and the top endless runs. The tests ask the store for paths and
 * mostly load the files behind them, so they judge what was written and not what the store
 * remembers. Each keep is weighed against the files already there, so the order of the keeps
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "replay/KeptReplays.h"
#include "replay/ReplayStore.h"

namespace hbtest {
namespace {

using replay::ReplayFile;
using replay::ReplayStore;

class ReplayStoreTest : public ::testing::Test {
protected:
    static ReplayFile run(const std::string& level, bool cleared, double seconds, int kills = 0) {
        return keptRun(level, cleared, seconds, kills);
    }
    // An unreadable file gives -1.0 after the failure is noted, a time no run here has, so the
    // caller's comparison fails too.
    static double secondsIn(const std::filesystem::path& file) {
        auto r = ReplayFile::load(file);
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().describe());
        return r.ok() ? r.value().seconds : -1.0;
    }

    // Must be declared before the reference that is bound from it.
    TestFolder kept{"replays-"};
    const std::filesystem::path& folder = kept.path();
};

TEST_F(ReplayStoreTest, KeepsTheLastTwentyOldestGoingFirst) {
    ReplayStore store(folder);
    // Run i lasts i seconds, so a file's seconds tell which keep wrote it.
    for (int i = 1; i <= 23; ++i) ASSERT_TRUE(store.keep(run("Mayan/01", false, i)));
    const auto recent = store.recent();
    ASSERT_EQ(recent.size(), ReplayStore::kRecent);
    // Of 23 runs the first three are gone, leaving numbers 4 to 23.
    EXPECT_EQ(recent.front().filename(), "000004-Mayan-01.hbreplay");
    EXPECT_EQ(secondsIn(recent.back()), 23.0);
    // No temporary is left behind, and a fresh store numbers on from the kept ones.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "recent"))
        EXPECT_EQ(entry.path().extension(), ".hbreplay");
    // A new store object has only the folder to go by: the highest number there is 23, so this run
    // gets 24.
    ASSERT_TRUE(ReplayStore(folder).keep(run("Mayan/01", false, 24)));
    EXPECT_EQ(ReplayStore(folder).recent().back().filename(), "000024-Mayan-01.hbreplay");
}

TEST_F(ReplayStoreTest, TheBestOfAMissionIsItsFastestClear) {
    ReplayStore store(folder);
    ASSERT_TRUE(store.keep(run("Mayan/02", false, 10.0))); // a defeat is never a best
    EXPECT_FALSE(std::filesystem::exists(store.bestFile("Mayan/02")));
    ASSERT_TRUE(store.keep(run("Mayan/02", true, 80.0)));
    ASSERT_TRUE(store.keep(run("Mayan/02", true, 95.0)));
    // The slower 95.0 did not replace 80.0.
    EXPECT_EQ(secondsIn(store.bestFile("Mayan/02")), 80.0);
    ASSERT_TRUE(store.keep(run("Mayan/02", true, 70.5)));
    EXPECT_EQ(secondsIn(store.bestFile("Mayan/02")), 70.5);
    ASSERT_TRUE(store.keep(run("Mayan/03", true, 99.0)));
    EXPECT_EQ(secondsIn(store.bestFile("Mayan/02")), 70.5) << "each mission has its own best";
    // A damaged best gives way to the next clear.
    std::filesystem::resize_file(store.bestFile("Mayan/03"), 10);
    // At 120.0 this is slower than the 99.0 it replaces, so it gets in only because the cut file
    // no longer holds a time to beat.
    ASSERT_TRUE(store.keep(run("Mayan/03", true, 120.0)));
    EXPECT_EQ(secondsIn(store.bestFile("Mayan/03")), 120.0);
    // A run that does not rank (a practice, slowed perhaps) is only a recent one.
    ASSERT_TRUE(store.keep(run("Mayan/03", true, 5.0), false));
    // Had it ranked, 5.0 would have beaten 120.0.
    EXPECT_EQ(secondsIn(store.bestFile("Mayan/03")), 120.0);
    EXPECT_EQ(secondsIn(store.recent().back()), 5.0);
}

TEST_F(ReplayStoreTest, EndlessKeepsTheTenRunsWithTheMostKills) {
    ReplayStore store(folder);
    // Twelve runs for ten places: 3 and 2 drop out, and both runs with 40 stay, as equal kills are
    // not merged.
    const int kills[] = {5, 40, 12, 40, 3, 7, 25, 9, 31, 18, 2, 60};
    for (int k : kills) ASSERT_TRUE(store.keep(run("Mayan/Endless", false, 30.0, k)));
    const auto kept = store.endlessBest("Mayan/Endless");
    // Stops the test on a wrong size, which also keeps the index into want within its ten values.
    ASSERT_EQ(kept.size(), ReplayStore::kEndlessBest);
    const int want[] = {60, 40, 40, 31, 25, 18, 12, 9, 7, 5};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        auto r = ReplayFile::load(kept[i]);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.value().kills, want[i]) << "place " << i + 1;
    }
    EXPECT_FALSE(std::filesystem::exists(store.bestFile("Mayan/Endless"))) << "an endless run is no clear";
    // A daily run's 99 goes on no endless board.
    ASSERT_TRUE(store.keep(run("Mayan/Endless", false, 30.0, 99), false));
    // Ranked, 99 would have taken the front place from 60.
    EXPECT_EQ(ReplayFile::load(store.endlessBest("Mayan/Endless").front()).value().kills, 60);
}

TEST_F(ReplayStoreTest, AFolderThatCannotBeWrittenIsAnErrorNamingTheFile) {
    // The parent must exist first, as opening a stream creates no folders.
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "recent") << "a file where the folder should be"; }
    auto kept = ReplayStore(folder).keep(run("Mayan/01", true, 5.0));
    // The error is read below, so a keep that succeeded has to stop the test here.
    ASSERT_FALSE(kept.ok());
    EXPECT_NE(kept.error().find("recent"), std::string::npos) << kept.error();
}

} // namespace
} // namespace hbtest
