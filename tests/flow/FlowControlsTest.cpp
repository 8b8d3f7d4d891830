/*
 * Checks which scene each menu button leads to, how the loading overlay covers the change and what
 * is cleaned up on the way. Both fixtures fill the scene table with one small scene, so only the
 * build index tells the destinations apart. The mission tests press a button without preparing the
 * overlay, while the menu tests get one from StartUp and follow the load it watches. A load
 * replaces the scene and the buttons in it, so each further press needs a new button.
 */
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "hud/MissionUiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/BackButton.h"
#include "flow/LevelChoosersCleanup.h"
#include "flow/LoadingScreen.h"
#include "flow/MMPlayButton.h"
#include "flow/Scenes.h"
#include "flow/StartUp.h"

namespace {

using hivebreak::BackButton;
using hivebreak::Scenes;

// Leaving a mission for its world: every scene of the table is a small menu scene here.
struct SelectionCase {
    const char* displayName;
    hivebreak::mission::LevelMode mode;
    int scene; // -1: stays in the mission
};

// The test framework finds this by its name and uses it to print a failing case in readable form.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << '"' << c.displayName << "\" to scene " << c.scene; }

class GoToSelectionTest : public hbtest::MissionUiFixture, public ::testing::WithParamInterface<SelectionCase> {
protected:
    GoToSelectionTest() {
        // Eleven entries cover the indices 0 to 10.
        std::vector<engine::SceneEntry> table(11, {"Menu", "Scenes/Credits"});
        engine().scenes().setTable(table);
    }
};

TEST_P(GoToSelectionTest, TheMissionListOfTheWorldItsNameNames) {
    const SelectionCase& c = GetParam();
    manager->displayName = c.displayName;
    manager->selectedMode = c.mode;
    engine().createObject("TestChooser");
    auto* button = engine().createObject("Back").addComponent<BackButton>();
    tick();
    engine().time().setTimeScale(0.0f); // left from the pause panel
    button->goToSelection();
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    ticks(3);
    // The scene this fixture starts in has index -1 itself, so the same comparison also covers the
    // case that stays.
    EXPECT_EQ(engine().activeScene().buildIndex(), c.scene);
    if (c.scene == -1) {
        EXPECT_FALSE(engine().find("TestChooser")) << "a mission that stays still loses its test chooser";
    }
}

using Mode = hivebreak::mission::LevelMode;
// A world's name alone does not decide it: "Jungle 03" goes to MayanSelection, but "Jungle
// Endless" in Endless mode goes to MainMenu. "Training" matches no world and stays.
INSTANTIATE_TEST_SUITE_P(Worlds, GoToSelectionTest, ::testing::Values(
    SelectionCase{"Jungle 03", Mode::TimeLimit, Scenes::MayanSelection},
    SelectionCase{"City 07", Mode::Survival, Scenes::SkycraperSelection},
    SelectionCase{"Desert 01", Mode::EnemyKills, Scenes::DesertSelection},
    SelectionCase{"Space 02", Mode::BossBattle, Scenes::SpaceSelection},
    SelectionCase{"Jungle Endless", Mode::Endless, Scenes::MainMenu},
    SelectionCase{"Training", Mode::EnemyKills, -1}));

// The buttons between menus, on the real overlay: each goes behind it.
class MenuButtonsTest : public hbtest::GameFixture {
protected:
    void SetUp() override {
        std::vector<engine::SceneEntry> table(11, {"Menu", "Scenes/Credits"});
        engine().scenes().setTable(table);
        ASSERT_TRUE(hivebreak::StartUp::prepare());
        tick();
        overlay = hivebreak::LoadingScreen::instance();
        ASSERT_TRUE(overlay);
    }
    // Runs `press` and returns the scene that was loaded behind the overlay (-1: none).
    template <typename F> int sceneLoadedBy(F press) {
        press();
        if (!overlay->isShowing() || !overlay->currentLoading) return -1;
        // Read while the overlay still watches the load. After two seconds the same index must
        // belong to the active scene, so the caller learns what was loaded and not only what was
        // asked for.
        const int scene = overlay->currentLoading->sceneIndex();
        seconds(2.0f);
        EXPECT_EQ(engine().activeScene().buildIndex(), scene);
        EXPECT_FALSE(overlay->isShowing());
        return scene;
    }
    hivebreak::LoadingScreen* overlay = nullptr;
};

TEST_F(MenuButtonsTest, EachButtonLoadsItsSceneBehindTheOverlay) {
    auto* play = engine().createObject("Play").addComponent<hivebreak::MMPlayButton>();
    auto* back = engine().createObject("Back").addComponent<BackButton>();
    EXPECT_EQ(sceneLoadedBy([&] { play->goToGameScene(); }), Scenes::SectorSelection);
    // The first button went with the scene that the load replaced.
    play = engine().createObject("Play").addComponent<hivebreak::MMPlayButton>();
    EXPECT_EQ(sceneLoadedBy([&] { play->goToMain(); }), Scenes::MainMenu);
    // The worlds' targets: the city's mission list is scene 4, the desert's 5.
    const std::vector<std::pair<void (BackButton::*)(), int>> targets{
        {&BackButton::TargetMayan, 3}, {&BackButton::TargetCity, 4}, {&BackButton::TargetDesert, 5},
        {&BackButton::TargetSpace, 6}, {&BackButton::Credits, 9}};
    // The target method only picks the destination; goBackToScene starts the load. Time is stopped
    // in between to show that leaving sets it running again.
    for (const auto& [target, scene] : targets) {
        back = engine().createObject("Back").addComponent<BackButton>();
        (back->*target)();
        engine().time().setTimeScale(0.0f);
        EXPECT_EQ(sceneLoadedBy([&] { back->goBackToScene(); }), scene);
        EXPECT_FLOAT_EQ(engine().time().timeScale(), 1.0f);
    }
}

TEST_F(MenuButtonsTest, ASecondPressWhileASceneComesInChangesNothing) {
    auto* play = engine().createObject("Play").addComponent<hivebreak::MMPlayButton>();
    play->goToMain();
    // Kept so that the second press can be shown to leave the very same load in place, not an
    // equal one.
    auto first = overlay->currentLoading;
    tick();
    play->goToGameScene(); // Escape and a click together, or a press during the overlay
    EXPECT_EQ(overlay->currentLoading, first);
    seconds(2.0f);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_FALSE(engine().scenes().isLoading());
    // A load handed over while another is watched: the earlier one is not left held.
    auto a = hivebreak::Scenes::loadAsync(Scenes::SectorSelection);
    overlay->waitForLevelLoading(a);
    auto b = hivebreak::Scenes::loadAsync(Scenes::CreditsScene);
    overlay->waitForLevelLoading(b);
    seconds(2.0f);
    // Both must finish although the overlay ends up watching only the second.
    EXPECT_TRUE(a->isDone() && b->isDone());
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::CreditsScene);
    EXPECT_FALSE(overlay->isShowing());
}

TEST_F(MenuButtonsTest, WithoutAnOverlayTheSceneComesInAsSoonAsItIsBuilt) {
    // The removal takes effect during the next frame. After that the stored pointer is stale, so
    // the test asks for the instance again.
    engine().removeLater(overlay->object(), 0.0f);
    tick();
    ASSERT_FALSE(hivebreak::LoadingScreen::instance());
    engine().createObject("Play").addComponent<hivebreak::MMPlayButton>()->goToMain();
    // Two frames are enough here, against the two seconds allowed when the overlay covers the
    // change.
    ticks(2);
    EXPECT_EQ(engine().activeScene().buildIndex(), Scenes::MainMenu);
}

TEST_F(MenuButtonsTest, TheCleanupRemovesTheSurvivingChooserAndEveryCopy) {
    spawn("Prefabs/Mission/LevelChooser"); // the kept one, persistent
    spawn("Prefabs/Mission/LevelChooser"); // a copy
    // Made after both choosers, so its single frame finds the kept one and the copy together.
    engine().createObject("Cleanup").addComponent<hivebreak::LevelChoosersCleanup>();
    tick();
    EXPECT_TRUE(engine().findAllWithTag("LevelChooser").empty());
}

} // namespace
