#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"
#include "progress/StatsUtil.h"

namespace hbtest {
namespace {

using hivebreak::ChallengeManager;

// Whole missions played from the first frame to their end panel with recorded input.
class MissionScenario : public GameFixture {
protected:
    ChallengeManager* play(const std::string& level, const std::string& script, int maxFrames) {
        auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / script);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().describe());
        if (!s) return nullptr;
        engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
        EXPECT_TRUE(app::MissionLauncher::start(level));
        ChallengeManager* m = nullptr;
        for (int f = 0; f < maxFrames && !engine().quitRequested(); ++f) {
            tick();
            if (!m)
                if (auto* map = engine().findWithTag("Map")) m = map->getComponent<ChallengeManager>();
            if (m && m->isGameDone && m->panel && m->panel->isShowing) break;
        }
        return m;
    }
};

TEST_F(MissionScenario, TheFirstJungleMissionIsClearedAndOpensTheNextOne) {
    ChallengeManager* m = play("Mayan/00", "Mayan00.txt", 30 * 240);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->isGameDone);
    EXPECT_EQ(m->result, ChallengeManager::ChallengeResult::cleared);
    EXPECT_GE(m->totalKills, m->goalKills);
    EXPECT_FALSE(m->isGameFailed) << "the character lived to leave by teleport";
    auto& prefs = platform::PreferenceStore::instance();
    EXPECT_EQ(prefs.getInt("Mayan/01"), 1);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::enemyKills), m->totalKills);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::shotsFired), m->ammoUsed);
    EXPECT_EQ(prefs.getInt(hivebreak::StatsUtil::deaths), 0);
    EXPECT_GT(m->ammoUsed, 0);
}

} // namespace
} // namespace hbtest
