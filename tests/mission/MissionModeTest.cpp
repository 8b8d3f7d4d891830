#include <iterator>

#include "MissionFixture.h"

namespace {

using hivebreak::ChallengeManager;
using Mode = ChallengeManager::LevelMode;
using Gauge = hivebreak::mission::ProgressMeasure;

// What each mode tells the rest of the mission. A row per mode: a new mode is answered here
// or the table is short.
TEST(MissionModeTest, EveryModeAnswersTheMissionsQuestions) {
    struct Row {
        Mode mode;
        bool endless, ammoLimit, buddy, boss, waveKills;
        Gauge gauge;
    };
    const Row rows[] = {
        {Mode::TimeLimit, false, false, false, false, false, Gauge::Kills},
        {Mode::Survival, false, false, false, false, false, Gauge::Time},
        {Mode::EnemyKills, false, false, false, false, false, Gauge::Kills},
        {Mode::AmmoLimit, false, true, false, false, false, Gauge::Kills},
        {Mode::PortalTouch, false, false, false, false, false, Gauge::Time},
        {Mode::BodyGuard, false, false, true, false, false, Gauge::Time},
        {Mode::Endless, true, false, false, false, true, Gauge::Nothing},
        {Mode::BossBattle, false, false, false, true, false, Gauge::BossLife},
    };
    ASSERT_EQ(std::size(rows), engine::EnumTraits<Mode>::values.size());
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(ChallengeManager::name(r.mode)));
        ChallengeManager m;
        m.selectedMode = r.mode;
        EXPECT_EQ(m.isEndless(), r.endless);
        EXPECT_EQ(m.hasAmmoLimit(), r.ammoLimit);
        EXPECT_EQ(m.hasBuddy(), r.buddy);
        EXPECT_EQ(m.isBossBattle(), r.boss);
        EXPECT_EQ(m.countsWaveKills(), r.waveKills);
        EXPECT_EQ(m.progressMeasure(), r.gauge);
    }
}

class MissionFinderTest : public hbtest::MissionFixture {};

// Every reader finds the mission the same way; between missions there is none.
TEST_F(MissionFinderTest, FindsTheLevelsManagerAndNothingWithoutALevel) {
    EXPECT_EQ(ChallengeManager::find(), nullptr);
    engine().createObject("Decor").setTag("Map"); // a "Map" without a manager is no mission
    EXPECT_EQ(ChallengeManager::find(), nullptr);
    clearScene();
    ChallengeManager* m = startMission(R"("selectedMode": "Survival", "goalTime": 60)");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(ChallengeManager::find(), m);
    level->remove();
    tick();
    EXPECT_EQ(ChallengeManager::find(), nullptr);
}

} // namespace
