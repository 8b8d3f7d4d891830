#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "platform/Localizer.h"

namespace {

using hivebreak::LevelSelectionScript;
using hivebreak::Scenes;

// The game's own scenes: the menu stand-in, the mission scene, and a level that does not load.
class LevelFailedFlowTest : public hbtest::GameFixture {
protected:
    // Frames until the active scene is `index` (at most `limit`); false if it never is.
    bool untilScene(int index, int limit = 90) {
        for (int i = 0; i < limit && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
    std::string notice() {
        engine::SceneObject* text = engine().find("Notice/Text");
        return text ? text->getComponent<engine::ui::Text>()->text : "<no notice>";
    }
};

TEST_F(LevelFailedFlowTest, AMissingLevelChosenInTheMenusGoesBackToTheMenuWhichSaysSo) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::MainMenu).ok());
    // The stand-in menu starts its mission; the player's choice then names a level that is gone.
    ASSERT_TRUE(untilScene(Scenes::GameScene));
    ASSERT_TRUE(engine().findWithTag("Map"));
    log.clear();
    LevelSelectionScript::instance()->setLevelWithoutDescription("Mayan/99");
    ASSERT_TRUE(untilScene(Scenes::MainMenu)) << "back to the menu, not an empty arena";
    tick(); // the menu's first frame
    EXPECT_TRUE(log.containsFragment("Level 'Mayan/99' did not load"));
    EXPECT_EQ(notice(), platform::Localizer::instance().text("Menu.LevelFailed"));
    EXPECT_EQ(notice(), "This mission could not be loaded.");
    EXPECT_EQ(LevelSelectionScript::instance()->levelNotLoaded, "") << "told once";
    // The notice stays a while, then the stand-in goes on to its own mission.
    seconds(2.5f);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
    ASSERT_TRUE(untilScene(Scenes::GameScene));
    ASSERT_TRUE(engine().findWithTag("Map"));
    EXPECT_EQ(LevelSelectionScript::instance()->levelName, "Mayan/00");
}

TEST_F(LevelFailedFlowTest, AStandInWhoseOwnLevelDoesNotLoadStaysWithTheNotice) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(Scenes::MainMenu).ok());
    engine().findComponents<app::MissionLauncher>().at(0)->level = "Mayan/99"; // before its first frame
    tick();
    EXPECT_EQ(notice(), "This mission could not be loaded.");
    EXPECT_TRUE(log.containsFragment("the level 'Mayan/99' does not load: Prefabs/Levels/Mayan/99.json"));
    seconds(10.0f);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu) << "no trip to an empty arena, no loop";
    EXPECT_FALSE(engine().scenes().isLoading());
}

} // namespace
