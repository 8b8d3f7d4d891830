#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"
#include "platform/Localizer.h"

namespace {

using hivebreak::LevelSelectionScript;
using hivebreak::Scenes;

// The game's own scenes: the mission scene, the main menu, and a level that does not load.
class LevelFailedFlowTest : public hbtest::GameFixture {
protected:
    // Frames until the active scene is `index` (at most `limit`); false if it never is.
    bool untilScene(int index, int limit = 90) {
        for (int i = 0; i < limit && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
};

TEST_F(LevelFailedFlowTest, AMissingLevelChosenInTheMenusGoesBackToTheMainMenuWithTheNote) {
    ASSERT_TRUE(hivebreak::StartUp::prepare()); // the overlay covers both changes
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/00"));
    ASSERT_TRUE(untilScene(Scenes::GameScene));
    ASSERT_TRUE(engine().findWithTag("Map"));
    log.clear();
    LevelSelectionScript::instance()->setLevelWithoutDescription("Mayan/99");
    ASSERT_TRUE(untilScene(Scenes::MainMenu)) << "back to the menu, not an empty arena";
    EXPECT_TRUE(log.containsFragment("Level 'Mayan/99' did not load"));
    // The main menu finds the note on the chooser as it comes in, tells the player and clears it.
    ASSERT_TRUE(LevelSelectionScript::instance());
    EXPECT_EQ(LevelSelectionScript::instance()->levelNotLoaded, "Mayan/99");
}

// A launcher (what a scene without its menu yet carries) whose own level does not load.
TEST_F(LevelFailedFlowTest, ALauncherWhoseOwnLevelDoesNotLoadStaysWithTheNotice) {
    auto t = templateFrom(R"({ "name": "Launch", "children": [
        { "name": "Notice", "components": [{ "type": "Text" }] },
        { "name": "Launcher", "components": [{ "type": "MissionLauncher", "level": "Mayan/99", "notice": "Notice" }] } ] })");
    engine::SceneObject& launch = engine().instantiate(*t);
    tick();
    EXPECT_EQ(launch.find("Notice")->getComponent<engine::ui::Text>()->text, platform::Localizer::instance().text("Menu.LevelFailed"));
    EXPECT_TRUE(log.containsFragment("the level 'Mayan/99' does not load: Prefabs/Levels/Mayan/99.json"));
    seconds(10.0f);
    EXPECT_FALSE(engine().scenes().isLoading()) << "no trip to an empty arena, no loop";
}

} // namespace
