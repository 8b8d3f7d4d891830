#include "access/Accessibility.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "mission/MissionFixture.h"
#include "platform/PreferenceStore.h"
#include "practice/PracticeClock.h"
#include "practice/PracticeRecord.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::practice::PracticeClock;
using hivebreak::practice::PracticeRecord;

// A small survival mission with the practice clock and its two texts, as the HUD has them.
class PracticeClockTest : public hbtest::MissionFixture {
protected:
    void startPractice(const std::string& fields, bool practice = true) {
        auto& chooserObject = engine().createObject("LevelChooser");
        chooserObject.addComponent<hivebreak::LevelSelectionScript>()->levelName = "Mayan/05";
        timer = engine().createObject("PracticeTimer").addComponent<engine::ui::Text>();
        timer->object().setActive(false);
        best = engine().createObject("PracticeBest").addComponent<engine::ui::Text>();
        best->object().setActive(false);
        clock = engine().createObject("Clock").addComponent<PracticeClock>();
        clock->timerText = timer;
        clock->bestText = best;
        ASSERT_NE(startMission(fields), nullptr);
        manager->isPractice = practice;
        addPlayer();
        play();
    }
    engine::ui::Text* timer = nullptr;
    engine::ui::Text* best = nullptr;
    PracticeClock* clock = nullptr;
};

// The timer counts exactly the frames the mission's clock ran: not the paused ones, not those
// after the decision, and it shows the decided time on the end panel's line.
TEST_F(PracticeClockTest, TheTimerIsFrameExactAndStopsAtTheDecision) {
    startPractice(R"("selectedMode": "Survival", "goalTime": 1)");
    ticks(10);
    EXPECT_TRUE(timer->object().activeSelf());
    EXPECT_EQ(manager->playedFrames(), 10);
    EXPECT_EQ(timer->text, "00:00.33");
    engine().time().setTimeScale(0.0f); // paused
    ticks(45);
    EXPECT_EQ(manager->playedFrames(), 10) << "paused frames do not count";
    engine().time().setTimeScale(1.0f);
    ticks(60);
    ASSERT_TRUE(manager->isDecided());
    EXPECT_EQ(manager->result, ChallengeManager::ChallengeResult::cleared);
    // 1 s of survival at 1/30 s frames: decided on the 30th or 31st played frame (float sums).
    EXPECT_GE(manager->playedFrames(), 30);
    EXPECT_LE(manager->playedFrames(), 31);
    const std::int64_t frames = manager->playedFrames();
    EXPECT_EQ(timer->text, frames == 30 ? "00:01.00" : "00:01.03");
    EXPECT_EQ(PracticeRecord::best(platform::PreferenceStore::instance(), "Mayan/05"), frames == 30 ? 100 : 103);
    EXPECT_TRUE(best->object().activeSelf());
    EXPECT_NE(best->text.find(timer->text), std::string::npos) << best->text;
    EXPECT_EQ(best->text.find("{x}"), std::string::npos);
}

// With slow practice on, the mission's frames come at 80 % of the pace (again after a pause,
// which runs at full pace), the timer says so, and a slowed win is not timed against
// full-speed ones; the game's own clock is never scaled, so the run plays as at full speed.
TEST_F(PracticeClockTest, SlowPracticeRunsAt80PercentAndKeepsNoBestTime) {
    using hivebreak::access::Accessibility;
    Accessibility::set(Accessibility::Setting::SlowPractice, true);
    startPractice(R"("selectedMode": "Survival", "goalTime": 1)");
    ticks(2);
    EXPECT_FLOAT_EQ(engine().time().pace(), 0.8f);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    EXPECT_NE(timer->text.find("80"), std::string::npos) << timer->text;
    manager->isGamePlaying = false; // paused: the panel at full pace
    ticks(2);
    EXPECT_FLOAT_EQ(engine().time().pace(), 1.0f);
    manager->isGamePlaying = true;
    ticks(1);
    EXPECT_FLOAT_EQ(engine().time().pace(), 0.8f) << "the resume gets the slow pace back";
    ticks(60);
    ASSERT_TRUE(manager->isDecided());
    EXPECT_EQ(manager->result, ChallengeManager::ChallengeResult::cleared);
    EXPECT_LE(manager->playedFrames(), 33) << "a second of game time is still thirty frames";
    EXPECT_FALSE(PracticeRecord::best(platform::PreferenceStore::instance(), "Mayan/05").has_value());
    EXPECT_FLOAT_EQ(engine().time().pace(), 1.0f);
}

TEST_F(PracticeClockTest, SlowPracticeLeavesOtherMissionsAtFullSpeed) {
    hivebreak::access::Accessibility::set(hivebreak::access::Accessibility::Setting::SlowPractice, true);
    startPractice(R"("selectedMode": "Survival", "goalTime": 1)", false);
    ticks(5);
    EXPECT_FLOAT_EQ(engine().time().pace(), 1.0f);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
}

// A lost practice run keeps no time; its end panel line shows the best so far, if any.
TEST_F(PracticeClockTest, ALostRunKeepsNoTimeAndShowsTheBestSoFar) {
    platform::PreferenceStore::instance().setInt("Practice.Mayan/05", 4567);
    startPractice(R"("selectedMode": "TimeLimit", "goalTime": 1, "goalKills": 5)");
    ticks(40);
    ASSERT_TRUE(manager->isDecided());
    EXPECT_EQ(manager->result, ChallengeManager::ChallengeResult::played);
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("Practice.Mayan/05"), 4567);
    EXPECT_TRUE(best->object().activeSelf());
    EXPECT_NE(best->text.find("00:45.67"), std::string::npos) << best->text;
}

TEST_F(PracticeClockTest, OutsidePracticeBothTextsStayOff) {
    startPractice(R"("selectedMode": "Survival", "goalTime": 1)", false);
    ticks(40);
    ASSERT_TRUE(manager->isDecided());
    EXPECT_FALSE(timer->object().activeSelf());
    EXPECT_FALSE(best->object().activeSelf());
    EXPECT_FALSE(platform::PreferenceStore::instance().hasKey("Practice.Mayan/05"));
}

} // namespace
