/*
 * Checks how a stored kill count turns into achievement reports on Android, iOS and the desktop. A
 * test writes the count to the preference store, runs the check, then looks at what reached the
 * recording services, which flags were stored and what the local records hold. The flags live in
 * the same store as the count, so they carry over between calls within one test, and that is how a
 * repeated report is prevented. The platform is chosen by an override that must stay in scope
 * while the check runs.
 */
#include "EngineFixture.h"
#include "platform/PreferenceStore.h"
#include "progress/Achievements.h"
#include "progress/LocalRecords.h"
#include "progress/StatsUtil.h"
#include "services/RecordingServices.h"
#include "services/RunningPlatform.h"
#include "services/ServiceIds.h"

namespace {

using hivebreak::Achievements;
using hivebreak::RunningPlatform;

// GoogleTest builds a new fixture for every test, so the store, records and recorded calls start
// afresh and no flag leaks from one test to the next.
class AchievementsTest : public hbtest::EngineFixture {
protected:
    AchievementsTest() {
        auto loaded = hivebreak::ServiceIds::loadFile(HB_SOURCE_ASSET_DIR "/Services.json");
        EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().describe());
        // Built in the constructor body because the value comes from a load that can fail; ids
        // stays null in that case.
        if (loaded) ids = std::make_unique<hivebreak::ServiceIds::Installation>(
                      std::make_unique<hivebreak::ServiceIds>(std::move(loaded.value())));
    }
    platform::PreferenceStore::Installation prefs{std::make_unique<platform::PreferenceStore>()};
    hivebreak::LocalRecords::Installation records{std::make_unique<hivebreak::LocalRecords>()};
    hbtest::InstalledGameServices services;
    std::unique_ptr<hivebreak::ServiceIds::Installation> ids;
    platform::PreferenceStore& store() { return prefs.store(); }
    // Sets the total rather than adding to it, so kills(1200) after kills(99) means 1200 kills,
    // not 1299.
    void kills(int n) {
        store().setInt(hivebreak::StatsUtil::enemyKills, n);
        Achievements::checkIfScoreAchievementWasAchieved();
    }
    // Flattens each recorded call to "op id value" so that one vector comparison checks the kind
    // of report, the id, the percentage and the order together.
    std::vector<std::string> unlocked() const {
        std::vector<std::string> out;
        for (const auto& c : services->calls) out.push_back(c.op + " " + c.id + " " + std::to_string(int(c.value)));
        return out;
    }
};

// 99 to 1200 in one mission: three achievements in order, three flags, then none again.
TEST_F(AchievementsTest, AndroidUnlocksEachKillAchievementOnceInOrder) {
    RunningPlatform::Override android(RunningPlatform::OS::Android);
    // The expected strings below are built from these ids, so an empty one would make the
    // comparisons say little.
    ASSERT_FALSE(Achievements::android100().empty());
    kills(99);
    EXPECT_TRUE(services->calls.empty());
    EXPECT_FALSE(store().hasKey("100enemies"));
    kills(1200);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"progress " + Achievements::android100() + " 100",
                                                    "progress " + Achievements::android500() + " 100",
                                                    "progress " + Achievements::android1000() + " 100"}));
    for (const char* flag : {"100enemies", "500enemies", "1000enemies"}) EXPECT_EQ(store().getInt(flag), 1) << flag;
    EXPECT_FALSE(store().hasKey("5000enemies"));
    EXPECT_EQ(log.count("Achievement unlocked"), 3);
    // Dropping the earlier calls leaves only new reports to compare. From here reports fail, but
    // 1300 passes no threshold that is still unflagged, so nothing is sent.
    services->calls.clear();
    services->reportsSucceed = false;
    kills(1300);
    EXPECT_TRUE(services->calls.empty()) << "each is reported once per device";
    // Exactly 5000 is enough: the threshold is inclusive.
    kills(5000);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"progress " + Achievements::android5000() + " 100"}));
    EXPECT_EQ(store().getInt("5000enemies"), 1) << "flagged though the report failed";
    EXPECT_TRUE(log.contains("Error unlocking achievement"));
}

TEST_F(AchievementsTest, IosUsesTheGameCenterNamesAndTheBanner) {
    RunningPlatform::Override ios(RunningPlatform::OS::iOS);
    kills(600);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"banner enemies100 100", "banner enemies500 100"}));
    EXPECT_TRUE(services->calls[0].banner);
}

// No override is set, so this runs as the platform the tests are built on. 600 kills pass 100 and
// 500 but not 1000, and the results go to the local records without a preference flag.
TEST_F(AchievementsTest, TheDesktopEarnsThemLocallyAndSendsNothing) {
    kills(600);
    EXPECT_TRUE(services->calls.empty());
    EXPECT_FALSE(store().hasKey("100enemies"));
    EXPECT_TRUE(records.object().earnedOn("enemies100"));
    EXPECT_TRUE(records.object().earnedOn("enemies500"));
    EXPECT_FALSE(records.object().earnedOn("enemies1000"));
}

// A count of exactly 1 for each enum name catches both a missing item and a doubled one; the two
// ends pin where the list starts and stops.
TEST_F(AchievementsTest, TheUnlockListHoldsEveryItemOnce) {
    EXPECT_EQ(Achievements::achieve.front(), "Machinegun");
    EXPECT_EQ(Achievements::achieve.back(), "SpaceEndless");
    for (const auto& [name, id] : engine::EnumTraits<Achievements::ID>::values)
        EXPECT_EQ(std::count(Achievements::achieve.begin(), Achievements::achieve.end(), name), 1) << name;
}

} // namespace
