/*
 * Replays recorded input through whole missions and checks how each one ends. A fixture loads a
 * script, installs its player as an engine system, starts the mission by name and ticks until the
 * end panel shows, a quit is requested or the frame budget is spent. The parameterised test then
 * compares the manager's counters and result with what reached the preference store and the
 * mission report. A mission that ends in a scene change instead of a panel has its own test, which
 * listens to scene loads.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "app/MissionReport.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "mission/ChallengeManager.h"
#include "panels/EndPanel.h"
#include "platform/PreferenceStore.h"
#include "progress/StatsUtil.h"

namespace hbtest {
namespace {

using hivebreak::ChallengeManager;

// Whole missions played from the first frame to their end panel with recorded input.
class MissionScenario : public GameFixture {
protected:
    // Returns nullptr if the script does not load or no manager turns up. Running out of frames is
    // not reported here, so the caller has to check isGameDone.
    ChallengeManager* play(const std::string& level, const std::string& script, int maxFrames) {
        auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / script);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().describe());
        if (!s) return nullptr;
        // Added before the mission starts and before the loop's first tick, so no frame of the
        // loop runs without the script player.
        engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
        EXPECT_TRUE(app::MissionLauncher::start(level));
        EXPECT_TRUE(hivebreak::StartUp::prepare()); // as the game does for a mission asked for by name
        ChallengeManager* m = nullptr;
        for (int f = 0; f < maxFrames && !engine().quitRequested(); ++f) {
            tick();
            if (!m) m = ChallengeManager::find();
            // The cast gives nullptr while the manager has no panel or one of another type, so the
            // loop goes on until the end panel itself shows, not just until the mission is done.
            const auto* end = m ? dynamic_cast<const hivebreak::EndPanel*>(m->panel.get()) : nullptr;
            if (m && m->isGameDone && end && end->isShowing) break;
        }
        return m;
    }
};

// The bot's recorded runs of the jungle missions after the tutorial, the beetle's among them:
// four wins and a death.
struct RecordedRun {
    const char* level;
    const char* script;
    bool cleared;
    const char* opens;  // the level a win leaves open (a defeat must not)
    const char* item;   // a weapon or mode unlocked by the win (passed on its panel), or nullptr
    friend void PrintTo(const RecordedRun& r, std::ostream* os) { *os << r.level; }
};

class RecordedJungleRun : public MissionScenario, public ::testing::WithParamInterface<RecordedRun> {};

TEST_P(RecordedJungleRun, EndsWithItsResultUnlocksAndStatistics) {
    const RecordedRun& c = GetParam();
    // 30 * 240 is 7200 ticks, or 240 seconds at 30 ticks a second.
    ChallengeManager* m = play(c.level, c.script, 30 * 240);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isGameDone);
    auto& prefs = platform::PreferenceStore::instance();
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::enemyKills), m->totalKills);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::shotsFired), m->ammoUsed);
    EXPECT_GT(m->ammoUsed, 0);
    if (c.cleared) {
        EXPECT_EQ(m->result, ChallengeManager::ChallengeResult::cleared);
        EXPECT_FALSE(m->isGameFailed) << "the character lived to leave by teleport";
        // A Survival win is not held to the kill goal.
        if (m->selectedMode != ChallengeManager::LevelMode::Survival) {
            EXPECT_GE(m->totalKills, m->goalKills);
        }
        // The level name doubles as its preference key: a win in Mayan/04 must leave 1 under
        // Mayan/05.
        EXPECT_EQ(prefs.getInt(c.opens), 1);
        EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::deaths), 0);
    } else {
        // A defeat has the result "played"; it is isGameFailed that marks it as lost.
        EXPECT_EQ(m->result, ChallengeManager::ChallengeResult::played);
        EXPECT_TRUE(m->isGameFailed);
        EXPECT_LT(m->totalKills, m->goalKills);
        // The key must be absent, which is stricter than reading 0.
        EXPECT_FALSE(prefs.hasKey(c.opens)) << "a defeat opens nothing";
        EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::deaths), 1);
    }
    // The report names what ended a lost run.
    const std::string report = app::MissionReport::describe(1234);
    // The text for a defeat stops after "killed by ", so whatever name follows is accepted.
    EXPECT_NE(report.find(c.cleared ? "\"cause\": null" : "\"cause\": \"killed by "), std::string::npos) << report;
    if (c.item) {
        EXPECT_EQ(prefs.getInt(c.item), 1);
    } else {
        // Reached by the rows without an item: Mayan/04, Mayan/01 and Mayan/03.
        EXPECT_FALSE(prefs.hasKey("MayanEndless")) << "only the beetle opens Jungle Endless";
    }
}

// Each test is named after the first seven characters of its script: Mayan04.txt gives Mayan04,
// Skycraper15.txt gives Skycrap. This drops the dot, which a test name may not contain, but two
// scripts that share those seven characters would clash.
INSTANTIATE_TEST_SUITE_P(Jungle, RecordedJungleRun,
                         ::testing::Values(RecordedRun{"Mayan/04", "Mayan04.txt", true, "Mayan/05", nullptr},
                                           RecordedRun{"Mayan/01", "Mayan01.txt", false, "Mayan/02", nullptr},
                                           RecordedRun{"Mayan/02", "Mayan02.txt", true, "Mayan/03", "Machinegun"},
                                           RecordedRun{"Mayan/03", "Mayan03.txt", true, "Mayan/04", nullptr},
                                           RecordedRun{"Desert/15", "Desert15.txt", true, "DesertEndless", "Robot"},
                                           RecordedRun{"Skycraper/15", "Skycraper15.txt", true, "CityEndless", "Alien"},
                                           RecordedRun{"Mayan/Kabuto", "MayanKabuto.txt", true, "Desert/00", "MayanEndless"},
                                           RecordedRun{"Space/07", "Space07.txt", true, "Space/08", "Colonel"}),
                         [](const auto& info) { return std::string(info.param.script).substr(0, 7); });

// The last mission has no end panel: the bot's recorded win over the dimension worm ends with
// the ending scene loading, Space Endless open and no death.
TEST_F(MissionScenario, TheRecordedWinOverTheWormLoadsTheEnding) {
    auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / "Space15.txt");
    ASSERT_TRUE(s.ok()) << s.error().describe();
    engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
    std::vector<int> loaded;
    // Subscribed before the launch, so the list holds the build indexes in load order from there
    // on. The list is declared first and so outlives the subscription handle.
    auto watch = engine().scenes().sceneLoaded.subscribe([&](engine::Scene& scene) { loaded.push_back(scene.buildIndex()); });
    ASSERT_TRUE(app::MissionLauncher::start("Space/15"));
    ASSERT_TRUE(hivebreak::StartUp::prepare());
    auto ending = [&] { return std::find(loaded.begin(), loaded.end(), hivebreak::Scenes::EndingScene) != loaded.end(); };
    // play() would wait for an end panel, so this loop watches for the ending scene instead.
    for (int f = 0; f < 30 * 240 && !ending() && !engine().quitRequested(); ++f) tick();
    ASSERT_TRUE(ending()) << "the run ends in the ending scene";
    // The loop stops after the tick that loads the ending, so another scene in last place would
    // mean a further load within that same tick.
    EXPECT_EQ(loaded.back(), hivebreak::Scenes::EndingScene) << "straight from the mission";
    auto& prefs = platform::PreferenceStore::instance();
    EXPECT_EQ(prefs.getInt("SpaceEndless"), 1);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::enemyKills), 1);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::deaths), 0);
    EXPECT_GT(prefs.getInt(hivebreak::StatsUtil::shotsFired), 0);
}

} // namespace
} // namespace hbtest
