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

// The game's own scenes: the main menu, the mission scene, and a level that does not load.
class LevelFailedFlowTest : public hbtest::GameFixture {
protected:
    // Frames until the active scene is `index` (at most `limit`); false if it never is.
    bool untilScene(int index, int limit = 90) {
        for (int i = 0; i < limit && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
    std::string notice(const char* path) {
        engine::SceneObject* text = engine().find(path);
        return text ? text->getComponent<engine::ui::Text>()->text : "<no notice>";
    }
};

TEST_F(LevelFailedFlowTest, AMissingLevelChosenInTheMenusGoesBackToTheMenuWhichSaysSo) {
    // In a mission as `--level` starts one; the player's next choice names a level that is gone.
    ASSERT_TRUE(hivebreak::StartUp::prepare()); // the overlay covers both changes
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/00").ok());
    ASSERT_TRUE(untilScene(Scenes::GameScene));
    ASSERT_TRUE(engine().findWithTag("Map"));
    log.clear();
    LevelSelectionScript::instance()->setLevelWithoutDescription("Mayan/99");
    ASSERT_TRUE(untilScene(Scenes::MainMenu)) << "back to the menu, not an empty arena";
    EXPECT_TRUE(log.containsFragment("Level 'Mayan/99' did not load"));
    tick(); // the menu's first frame
    EXPECT_EQ(notice("Menu/Notice"), platform::Localizer::instance().text("Menu.LevelFailed"));
    EXPECT_EQ(notice("Menu/Notice"), "This mission could not be loaded.");
    EXPECT_EQ(LevelSelectionScript::instance()->levelNotLoaded, "") << "told once";
    // The notice goes after a few seconds; the menu stays, it never starts a mission itself.
    seconds(5.0f);
    EXPECT_EQ(notice("Menu/Notice"), "");
    seconds(5.0f);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
    EXPECT_FALSE(engine().scenes().isLoading());
}

TEST_F(LevelFailedFlowTest, ALauncherWhoseOwnLevelDoesNotLoadStaysWithTheNotice) {
    auto launcher = templateFrom(R"({"name": "Stand-in", "children": [
        {"name": "Notice", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
          {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
        {"name": "Launcher", "components": [{"type": "MissionLauncher", "level": "Mayan/99",
          "notice": "Notice/Text", "noticeSeconds": 3}]}]})");
    ASSERT_TRUE(launcher);
    engine::SceneObject& standIn = engine().instantiate(*launcher);
    tick();
    EXPECT_EQ(standIn.find("Notice/Text")->getComponent<engine::ui::Text>()->text, "This mission could not be loaded.");
    EXPECT_TRUE(log.containsFragment("the level 'Mayan/99' does not load: Prefabs/Levels/Mayan/99.json"));
    seconds(10.0f);
    EXPECT_FALSE(engine().findWithTag("Map")) << "no trip to an empty arena, no loop";
    EXPECT_FALSE(engine().scenes().isLoading());
}

} // namespace
