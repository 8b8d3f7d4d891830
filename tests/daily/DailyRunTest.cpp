#include <functional>

#include "GameFixture.h"
#include "daily/DailyBoard.h"
#include "daily/DailySeed.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "progress/Settings.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::LevelSelectionScript;
using hivebreak::Scenes;
using hivebreak::daily::DailyBoard;
using hivebreak::daily::DailySeed;

platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

// The endless carousel's daily run, played through the real scenes.
class DailyRunTest : public hbtest::GameFixture {
protected:
    DailyRunTest() {
        store().setInt("Mayan/00", 1);
        store().setInt("MayanEndless", 1);
    }
    bool waitFor(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 30) && !done(); ++i) tick();
        return done();
    }
    // From the carousel into the jungle's daily run, until it is under way.
    ChallengeManager* startDaily() {
        EXPECT_TRUE(engine().scenes().loadSceneNow(Scenes::EndlessSectorSelection).ok());
        ticks(2);
        objectAt("Carousel/Daily").getComponent<engine::ui::Button>()->onSubmit();
        EXPECT_TRUE(waitFor([&] { return engine().activeScene().buildIndex() == Scenes::GameScene; }, 10.0f));
        seconds(2.0f); // the mission's brief waits for the player
        engine::input::Input::instance().tapKey(engine::input::Key::Enter);
        ticks(2);
        ChallengeManager* m = ChallengeManager::find();
        return m && m->isGamePlaying ? m : nullptr;
    }
    // The HUD's daily label, empty while switched off.
    std::string label() {
        engine::SceneObject& o = objectAt("Interface/HUD/DailyLabel");
        return o.activeSelf() ? o.getComponent<engine::ui::Text>()->text : std::string();
    }
    // The character falls: the endless run is over and its result comes in, then the
    // statistics are saved as the end panel comes.
    void endRun(ChallengeManager& m) {
        m.setFailedLevelByKill();
        ticks(2);
        EXPECT_TRUE(waitFor([&] { return m.statsSaved; }, 10.0f));
    }
};

TEST_F(DailyRunTest, TheDaysFirstRunCountsAndASecondDoesNot) {
    const std::string today = DailySeed::today();
    ChallengeManager* m = startDaily();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/Endless");
    EXPECT_EQ(LevelSelectionScript::instance()->dailyDate, today);
    DailyBoard board(store());
    ASSERT_TRUE(board.day("Mayan", today)) << "the attempt is spent as the run starts";
    EXPECT_FALSE(board.day("Mayan", today)->finished());
    EXPECT_EQ(label(), "Daily run");
    m->totalKills = 7;
    endRun(*m);
    ASSERT_TRUE(board.day("Mayan", today)->finished());
    EXPECT_EQ(board.day("Mayan", today)->kills, 7);

    m = startDaily();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(label(), "Daily run: not counted");
    m->totalKills = 40;
    endRun(*m);
    EXPECT_EQ(board.day("Mayan", today)->kills, 7) << "one attempt a day counts";
    // The daily board is the daily run's only one: a run known in advance, tried again all
    // day, would ease the endless boards.
    EXPECT_TRUE(hivebreak::LocalRecords::instance().board("JungleEndless").empty());
    EXPECT_EQ(hivebreak::Settings::getHSMayanEndless(), 20) << "the jungle's first high score; 40 would have beaten it";

    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::EndlessSectorSelection).ok());
    ticks(2);
    const std::string shown = objectAt("Carousel/DailyWeek").getComponent<engine::ui::Text>()->text;
    EXPECT_NE(shown.find("Today: 7 kills"), std::string::npos) << shown;
    EXPECT_NE(shown.find("7 days: 7 - - - - - -"), std::string::npos) << shown;
}

// Everyone's run of the day on a world starts from the same random state, wherever the game's
// own random sequence stood before.
TEST_F(DailyRunTest, TheRunIsSeededFromTheDayAndWorld) {
    auto drawAfterLoad = [&] {
        engine().random().seed(engine().random().next() + 99); // a different history each time
        EXPECT_TRUE(engine().scenes().loadSceneNow(Scenes::EndlessSectorSelection).ok());
        ticks(2);
        objectAt("Carousel/Daily").getComponent<engine::ui::Button>()->onSubmit();
        EXPECT_TRUE(waitFor([&] { return engine().activeScene().buildIndex() == Scenes::GameScene; }, 10.0f));
        seconds(3.0f);
        return engine().random().next();
    };
    const std::uint64_t first = drawAfterLoad();
    EXPECT_EQ(drawAfterLoad(), first);
}

} // namespace
