/*
 * Checks scene changes while the chooser and the loading overlay are carried along. SetUp enters
 * the menu scene, which brings both in, and the tests then change scenes directly with
 * loadSceneNow or through the chooser. The chooser's way raises the overlay, holds the activation
 * back and releases both on timers, so those checks count frames of a thirtieth of a second.
 */
#include "EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/LevelSelectionScript.h"
#include "flow/LoadingScreen.h"
#include "flow/Scenes.h"

namespace {

using hivebreak::LevelSelectionScript;
using hivebreak::LoadingScreen;

// Scene 0 a plain scene, scene 1 a menu that carries the chooser and the overlay.
class SceneFlowTest : public hbtest::EngineFixture {
protected:
    // The table holds indices 0 and 1 only, which the refusal test relies on. A failed ASSERT here
    // makes GoogleTest skip the test body, so the tests can use both pointers unchecked.
    void SetUp() override {
        engine().scenes().setTable({{"A", "Scenes/SceneA"}, {"Menu", "Scenes/Flow/Chooser"}});
        ASSERT_TRUE(engine().scenes().loadSceneNow(1).ok());
        tick();
        chooser = LevelSelectionScript::instance();
        overlay = LoadingScreen::instance();
        ASSERT_TRUE(chooser && overlay);
    }
    float overlayAlpha() { return overlay->getComponent<engine::ui::CanvasGroup>()->alpha; }

    // Not owned; they stay valid over scene changes because both objects survive them.
    LevelSelectionScript* chooser = nullptr;
    LoadingScreen* overlay = nullptr;
};

TEST_F(SceneFlowTest, TheChooserAndTheOverlaySurviveAndLaterCopiesGiveWay) {
    EXPECT_EQ(overlayAlpha(), 0.0f) << "the overlay starts hidden";
    // A mark on the survivor: a fresh copy would not carry this name.
    chooser->levelName = "Mayan/02";
    ASSERT_TRUE(engine().scenes().loadSceneNow(1).ok()); // the menu again, with its own copies
    tick();
    EXPECT_EQ(LevelSelectionScript::instance(), chooser);
    EXPECT_EQ(LoadingScreen::instance(), overlay);
    EXPECT_EQ(engine().findComponents<LevelSelectionScript>().size(), 1u);
    EXPECT_EQ(engine().findComponents<LoadingScreen>().size(), 1u);
    EXPECT_EQ(chooser->levelName, "Mayan/02");
    EXPECT_EQ(overlayAlpha(), 0.0f) << "the survivor keeps its hidden state";
    ASSERT_TRUE(engine().scenes().loadSceneNow(0).ok());
    tick();
    EXPECT_EQ(LevelSelectionScript::instance(), chooser);
    EXPECT_TRUE(log.contains("Loading level selectiion script!", engine::LogLevel::Warning));
}

TEST_F(SceneFlowTest, TheOverlayCoversTheChangeAndLiftsASecondAfterIt) {
    chooser->loadScene(0);
    EXPECT_EQ(overlayAlpha(), 1.0f) << "shown at once";
    auto op = chooser->asyncOperation;
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->allowSceneActivation());
    int frames = 0;
    // With activation held back, progress waits at 0.9. The limit of 10 frames ends the loop if
    // the load never gets there.
    while (op->progress() < 0.9f && frames < 10) { tick(); ++frames; }
    ASSERT_NEAR(op->progress(), 0.9f, 1e-4f);
    ticks(13); // 0.43 s
    EXPECT_NE(engine().activeScene().buildIndex(), 0);
    // 16 frames make 0.53 s, just past the half second.
    ticks(3);
    EXPECT_EQ(engine().activeScene().buildIndex(), 0) << "activated half a second after the load was ready";
    EXPECT_EQ(overlayAlpha(), 1.0f);
    // 29 frames are 0.97 s, still short of a second after the activation; the next three pass it.
    ticks(29);
    EXPECT_EQ(overlayAlpha(), 1.0f);
    ticks(3);
    EXPECT_EQ(overlayAlpha(), 0.0f) << "hidden a second after the activation";
}

TEST_F(SceneFlowTest, AScenesNotYetInTheTableAreRefusedAndNothingChanges) {
    // The name is stored even though the scene change is refused.
    chooser->setLevelWithoutDescription("Mayan/01"); // the mission scene is not in this table
    EXPECT_EQ(chooser->levelName, "Mayan/01");
    EXPECT_FALSE(chooser->asyncOperation);
    EXPECT_TRUE(log.contains("Scene 8 is not in the scene table; staying in this scene", engine::LogLevel::Error));
    EXPECT_EQ(overlayAlpha(), 0.0f);
    hivebreak::Scenes::load(hivebreak::Scenes::EndingScene);
    // Gives a load that was started by mistake the frames to show itself.
    ticks(3);
    EXPECT_EQ(engine().activeScene().buildIndex(), 1);
    EXPECT_TRUE(hivebreak::Scenes::exists(1));
    EXPECT_FALSE(hivebreak::Scenes::exists(-1));
}

} // namespace
