#include "EngineFixture.h"
#include "platform/PreferenceStore.h"
#include "progress/Achievements.h"
#include "progress/StatsUtil.h"
#include "services/RunningPlatform.h"

namespace {

using hivebreak::Achievements;
using hivebreak::RunningPlatform;

class AchievementsTest : public hbtest::EngineFixture {
protected:
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    platform::PreferenceStore& store() { return prefs.store(); }
};

TEST_F(AchievementsTest, KillAchievementsAreFlaggedOnceEachOnPhones) {
    RunningPlatform::Override android(RunningPlatform::OS::Android);
    store().setInt(hivebreak::StatsUtil::enemyKills, 99);
    Achievements::checkIfScoreAchievementWasAchieved();
    EXPECT_FALSE(store().hasKey("100enemies"));
    store().setInt(hivebreak::StatsUtil::enemyKills, 1200);
    Achievements::checkIfScoreAchievementWasAchieved();
    for (const char* flag : {"100enemies", "500enemies", "1000enemies"}) EXPECT_EQ(store().getInt(flag), 1) << flag;
    EXPECT_FALSE(store().hasKey("5000enemies"));
    EXPECT_EQ(log.count(std::string("Achievement ") + Achievements::android500 + ": no game service here"), 1);
    Achievements::checkIfScoreAchievementWasAchieved();
    EXPECT_EQ(log.count(std::string("Achievement ") + Achievements::android500 + ": no game service here"), 1)
        << "each is reported once per device";
}

TEST_F(AchievementsTest, DesktopOnlyReadsTheKills) {
    store().setInt(hivebreak::StatsUtil::enemyKills, 6000);
    Achievements::checkIfScoreAchievementWasAchieved();
    EXPECT_FALSE(store().hasKey("100enemies"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AchievementsTest, IosUsesTheGameCenterNames) {
    RunningPlatform::Override ios(RunningPlatform::OS::iOS);
    store().setInt(hivebreak::StatsUtil::enemyKills, 150);
    Achievements::checkIfScoreAchievementWasAchieved();
    EXPECT_TRUE(log.contains("Achievement enemies100: no game service here"));
}

} // namespace
