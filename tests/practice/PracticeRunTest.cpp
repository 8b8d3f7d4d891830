#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <tuple>

#include "GameFixture.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "app/MissionLauncher.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "mission/ChallengeManager.h"
#include "panels/EndPanel.h"
#include "platform/PreferenceStore.h"
#include "practice/PracticeTime.h"

namespace hbtest {
namespace {

using hivebreak::ChallengeManager;

// Every entry of the store, whatever its type.
using Snapshot = std::map<std::string, std::tuple<int, float, std::string>>;
Snapshot snapshot() {
    const auto& store = platform::PreferenceStore::instance();
    Snapshot s;
    for (const std::string& k : store.keys())
        s[k] = {store.getInt(k, std::numeric_limits<int>::min()), store.getFloat(k, -1.5f), store.getString(k, "\x01")};
    return s;
}

struct PracticeCase {
    const char* level;
    const char* script;
    bool cleared;
    friend void PrintTo(const PracticeCase& c, std::ostream* os) { *os << c.level; }
};

// The recorded runs of the scenario tests, played as practice: a loss, a win that unlocks a
// weapon and the next mission, and the last mission's win, which would play the ending.
class PracticeRun : public GameFixture, public ::testing::WithParamInterface<PracticeCase> {};

TEST_P(PracticeRun, ChangesNothingInTheStoreButItsOwnBestTime) {
    const PracticeCase& c = GetParam();
    auto s = app::InputScript::load(std::filesystem::path(HB_TEST_DATA_DIR) / "scripts" / c.script);
    ASSERT_TRUE(s.ok()) << s.error().describe();
    engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
    std::vector<int> loaded;
    auto watch = engine().scenes().sceneLoaded.subscribe([&](engine::Scene& scene) { loaded.push_back(scene.buildIndex()); });
    ASSERT_TRUE(app::MissionLauncher::start(c.level, true));
    ASSERT_TRUE(hivebreak::StartUp::prepare());
    // The store as the mission scene starts (the start-up's defaults are written by then).
    Snapshot before;
    ChallengeManager* m = nullptr;
    int framesAfterDecision = 0;
    // On to eight seconds past the decision: a win's ending would have loaded by then. (The
    // recorded input goes on as it did for the unlock panel, which practice does not show.)
    for (int f = 0; f < 30 * 240 && framesAfterDecision < 30 * 8 && !engine().quitRequested(); ++f) {
        tick();
        if (!m && (m = ChallengeManager::find())) before = snapshot();
        if (m && m->isDecided()) ++framesAfterDecision;
    }
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->isDecided());
    EXPECT_TRUE(m->isPractice);
    EXPECT_EQ(m->result == ChallengeManager::ChallengeResult::cleared, c.cleared);
    EXPECT_EQ(std::count(loaded.begin(), loaded.end(), hivebreak::Scenes::EndingScene), 0) << "practice never ends the game";

    Snapshot after = snapshot();
    const std::string key = std::string("Practice.") + c.level;
    if (c.cleared) {
        ASSERT_EQ(after.count(key), 1u);
        using namespace hivebreak::practice;
        EXPECT_EQ(std::get<0>(after[key]), hundredths(m->playedFrames(), 30));
        after.erase(key);
    }
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Recorded, PracticeRun,
                         ::testing::Values(PracticeCase{"Mayan/01", "Mayan01.txt", false},
                                           PracticeCase{"Mayan/02", "Mayan02.txt", true},
                                           PracticeCase{"Space/15", "Space15.txt", true}),
                         [](const auto& info) { return std::string(info.param.script).substr(0, 7); });

} // namespace
} // namespace hbtest
