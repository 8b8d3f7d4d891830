/*
 * Runs the start, pause and end panels of a mission in a placed interface and checks what they
 * leave behind: objects on or off, fade, time scale, pad selection, stored score and loaded scene.
 * Tests write the mission state into the fixture's manager, place the interface, let frames run,
 * then press a control or end the mission through endMission(). Delays are checked by sampling
 * shortly before and after the moment they run out. Tests that loop over cases remove the
 * interface and run a frame before placing the next.
 */
#include <ostream>
#include <string>
#include <vector>

#include "hud/MissionUiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/Scenes.h"
#include "panels/EndPanel.h"
#include "panels/PausePanel.h"
#include "panels/StartPanel.h"
#include "platform/GamepadInput.h"
#include "platform/PreferenceStore.h"

namespace {

using hivebreak::Scenes;
using Mode = hivebreak::ChallengeManager::LevelMode;

// Helpers look their objects up again on each call, so they keep working when a looping test swaps
// one interface for another. fadeAlpha() and pausePanel() use what they find unchecked and need an
// interface in place.
class PanelsTest : public hbtest::MissionUiFixture {
protected:
    float fadeAlpha() { return engine().findWithTag("FadeElement")->getComponent<engine::ui::Graphic>()->color.a; }
    float timeScale() { return engine().time().timeScale(); }
    // Null means either that there is no current event system or that nothing is selected.
    engine::SceneObject* selected() {
        auto* events = engine::ui::EventSystem::current();
        return events ? events->selected() : nullptr;
    }
    hivebreak::PausePanel* pausePanel() { return at("Panels/PausePanel")->getComponent<hivebreak::PausePanel>(); }
    // What the manager does at the end of a mission: switch the panel on and slide it in.
    engine::SceneObject* endMission(Result result, float delay = 2.0f) {
        // The result and the flags are written before the panel is switched on, so anything that
        // runs on activation already sees a finished mission. NumbersWaitForTheEndOfTheRun covers
        // the opposite order.
        manager->result = result;
        manager->isGamePlaying = false;
        manager->isGameDone = true;
        engine::SceneObject* panel = manager->endPanel.get();
        if (!panel) return nullptr;
        panel->setActive(true);
        manager->panel->showPanel(delay);
        return panel;
    }
};

// A gamepad button during the brief starts the mission as the start control does.
TEST_F(PanelsTest, StartControlOrAnyPadButtonStartsTheMissionOnce) {
    for (bool byPad : {true, false}) {
        SCOPED_TRACE(byPad ? "pad" : "start control");
        // Reset on each pass, because the pass before has already run a mission in the same
        // fixture.
        manager->isGamePlaying = false;
        manager->areEnemiesMaxedOut = false;
        engine::SceneObject& ui = placeInterface();
        std::int64_t pad = platform::GamepadInput::instance().attachVirtualPad("Test pad");
        ticks(2);
        EXPECT_FALSE(manager->isGamePlaying) << "nothing starts by itself";
        // The pad button is held for one frame so that a tick sees it down. The on-screen button
        // first needs 0.6 s, because it takes no presses right after it appears; the pad works
        // after two frames.
        if (byPad) {
            platform::GamepadInput::instance().setVirtualButton(pad, platform::PadButton::Action3, true);
            tick();
            platform::GamepadInput::instance().setVirtualButton(pad, platform::PadButton::Action3, false);
        } else {
            seconds(0.6f);
            ui.find("Panels/PanelBrief/BriefPanel/StartButton")->getComponent<engine::ui::Button>()->press();
        }
        EXPECT_TRUE(manager->isGamePlaying);
        // The first portal opens 0.9 s later (with no room for enemies the manager marks the cap).
        seconds(0.8f);
        // 0.8 s falls short of the 0.9 s opening and 0.8 + 0.2 = 1.0 s is past it, so the two
        // checks enclose the delay.
        EXPECT_FALSE(manager->areEnemiesMaxedOut);
        seconds(0.2f);
        EXPECT_TRUE(manager->areEnemiesMaxedOut);

        // A second start (a press while paused, a button and a pad together) changes nothing.
        manager->isGamePlaying = false;
        // With both flags cleared by hand a second start would show: the first would turn true
        // again, and the 1.0 s wait is long enough for the 0.9 s portal delay to set the other.
        manager->areEnemiesMaxedOut = false;
        ui.find("Panels/StartPanel")->getComponent<hivebreak::StartPanel>()->StartGame();
        seconds(1.0f);
        EXPECT_FALSE(manager->isGamePlaying);
        EXPECT_FALSE(manager->areEnemiesMaxedOut);
        // The pad and the interface both go before the next pass attaches and places its own, so a
        // press reaches one start panel only.
        platform::GamepadInput::instance().detachVirtualPad(pad);
        ui.remove();
        tick();
    }
}

// Checks only that the button is off after one frame and on after 0.6 s, so the exact delay may
// change within those limits.
TEST_F(PanelsTest, StartButtonWaitsBeforeTakingPresses) {
    placeInterface();
    auto* button = at("Panels/PanelBrief/BriefPanel/StartButton")->getComponent<engine::ui::Button>();
    tick();
    EXPECT_FALSE(button->interactable);
    seconds(0.6f);
    EXPECT_TRUE(button->interactable);
}

TEST_F(PanelsTest, PauseFreezesTheMissionAndResumeLetsItGo) {
    // Must be set before showPanel(): outside play the panel appears without pausing, as the next
    // test shows.
    manager->isGamePlaying = true;
    placeInterface();
    tick();
    engine::SceneObject* panel = at("Panels/PausePanel");
    auto* rect = panel->getComponent<engine::ui::RectTransform>();
    // Read before the panel moves. Together with the later check that it is not 0, it proves that
    // the slide brought the panel to 0 and that it did not simply start there.
    const float restingY = rect->anchoredPosition.y;

    pausePanel()->showPanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(manager->isGamePaused);
    EXPECT_FALSE(manager->isGamePlaying);
    EXPECT_FALSE(at("HUD/PauseButton")->activeSelf());
    EXPECT_TRUE(at("Panels/PausePanel/ButtonsPanel")->activeSelf());
    EXPECT_EQ(selected(), at("Panels/PausePanel/ButtonsPanel/ResumeButton"));
    // Pausing fades to 0.8, while the end panels fade to 0.5.
    EXPECT_FLOAT_EQ(fadeAlpha(), 0.8f);
    seconds(0.5f);
    EXPECT_NEAR(rect->anchoredPosition.y, 0.0f, 0.5f) << "the panel slides in on real time while the game stands still";
    EXPECT_NE(restingY, 0.0f);

    at("Panels/PausePanel/ButtonsPanel/ResumeButton")->getComponent<engine::ui::Button>()->press();
    // No tick runs between the press and these checks, so the changes must happen inside the press
    // itself. Only the panel object lags behind: it stays on for its slide-out and is checked 0.4
    // s later.
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(manager->isGamePlaying);
    EXPECT_FALSE(manager->isGamePaused);
    EXPECT_TRUE(at("HUD/PauseButton")->activeSelf());
    EXPECT_FALSE(at("Panels/PausePanel/ButtonsPanel")->activeSelf());
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FLOAT_EQ(fadeAlpha(), 0.0f);
    seconds(0.4f);
    EXPECT_FALSE(panel->activeSelf()) << "switched off at the end of its slide-out";

    // Resuming again when not paused does nothing.
    manager->isGamePlaying = false;
    // The playing flag was cleared just before, so a hidePanel() that resumed without looking at
    // the paused state would turn it true and fail here.
    pausePanel()->hidePanel();
    EXPECT_FALSE(manager->isGamePlaying);
}

TEST_F(PanelsTest, PausingOutsidePlayShowsThePanelWithoutPausing) {
    for (bool done : {false, true}) { // during the brief, after the end
        manager->isGamePlaying = false;
        manager->isGameDone = done;
        engine::SceneObject& ui = placeInterface();
        tick();
        ui.find("HUD/PauseButton")->getComponent<engine::ui::Button>()->press();
        EXPECT_TRUE(ui.find("Panels/PausePanel")->activeSelf());
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_FALSE(manager->isGamePaused);
        EXPECT_FALSE(ui.find("Panels/PausePanel/ButtonsPanel")->activeSelf());
        EXPECT_TRUE(ui.find("HUD/PauseButton")->activeSelf());
        EXPECT_FLOAT_EQ(fadeAlpha(), 0.0f);
        // The animator still being in its default state shows that the object was switched on
        // without its slide-in being started.
        EXPECT_TRUE(ui.find("Panels/PausePanel")->getComponent<engine::anim::Animator>()->isPlaying("PauseDefault"));
        ui.remove();
        tick();
    }
}

TEST_F(PanelsTest, EndPanelSlidesInAfterItsDelayThenTakesThePad) {
    manager->levelsToUnlock = {"Mayan/01"};
    placeInterface();
    tick();
    engine::SceneObject* panel = endMission(Result::cleared);
    ASSERT_NE(panel, nullptr);
    auto* end = panel->getComponent<hivebreak::EndPanel>();
    // endMission() uses a delay of 2 s here: 1.9 s is just short of it, and 1.9 + 0.2 = 2.1 s is
    // just past it.
    seconds(1.9f);
    EXPECT_FALSE(end->isShowing);
    EXPECT_FLOAT_EQ(fadeAlpha(), 0.0f);
    seconds(0.2f);
    EXPECT_TRUE(end->isShowing);
    EXPECT_TRUE(panel->getComponent<engine::anim::Animator>()->isPlaying("EndPanelSlideIn"));
    EXPECT_FLOAT_EQ(fadeAlpha(), 0.5f);
    // The buttons and the pad selection come later than the slide-in's start, so they get another
    // 0.5 s. The retry control is selected even though there is a mission to unlock.
    seconds(0.5f);
    EXPECT_TRUE(at("Panels/EndScreen/EndPanel/ButtonsPanel")->activeSelf());
    EXPECT_EQ(selected(), at("Panels/EndScreen/EndPanel/ButtonsPanel/RetryButton"));
}

// The row's spacing follows the next button: 16 when it is shown, 120 when it is hidden. An
// endless run offers no next mission even when cleared with one to unlock, and it swaps the
// challenges control for the menu control.
TEST_F(PanelsTest, EndButtonsByResult) {
    struct Case { const char* name; Mode mode; Result result; bool next; float spacing; const char* modeButton; const char* other; };
    const Case cases[] = {
        {"cleared", Mode::EnemyKills, Result::cleared, true, 16.0f, "ChallengesButton", "MenuButton"},
        {"failed", Mode::EnemyKills, Result::played, false, 120.0f, "ChallengesButton", "MenuButton"},
        {"endless", Mode::Endless, Result::cleared, false, 120.0f, "MenuButton", "ChallengesButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->selectedMode = c.mode;
        manager->levelsToUnlock = {"Mayan/02"};
        manager->displayName = "Jungle Endless";
        engine::SceneObject& ui = placeInterface();
        tick();
        engine::SceneObject* panel = endMission(c.result, 0.0f);
        ASSERT_NE(panel, nullptr);
        seconds(0.6f);
        // Looked up from the returned panel and not by a full path, because an endless run ends on
        // EndPanelEndless and other missions on EndPanel.
        engine::SceneObject* row = panel->find("ButtonsPanel");
        ASSERT_TRUE(row->activeSelf());
        EXPECT_EQ(row->find("NextLevel")->activeSelf(), c.next);
        EXPECT_FLOAT_EQ(row->getComponent<engine::ui::HorizontalLayoutGroup>()->spacing, c.spacing);
        EXPECT_TRUE(row->find(c.modeButton)->activeSelf());
        EXPECT_FALSE(row->find(c.other)->activeSelf());
        ui.remove();
        tick();
    }
}

// Nothing to lead on to: no mission to unlock, or one the campaign plans but nobody has built.
TEST_F(PanelsTest, NoNextMissionWithoutOneToUnlockOrToPlay) {
    // An entry in the list is not enough: "Mayan/99" names a mission that cannot be played, so it
    // must give the same row as an empty list, with the next button hidden and the spacing at 120.
    // "Mayan/02" in the test above does show the button.
    for (const std::vector<std::string>& next : {std::vector<std::string>{}, std::vector<std::string>{"Mayan/99"}}) {
        SCOPED_TRACE(next.empty() ? "none" : next.front());
        manager->levelsToUnlock = next;
        engine::SceneObject& ui = placeInterface();
        tick();
        engine::SceneObject* panel = endMission(Result::cleared, 0.0f);
        seconds(0.6f);
        EXPECT_FALSE(panel->find("ButtonsPanel/NextLevel")->activeSelf());
        EXPECT_FLOAT_EQ(panel->find("ButtonsPanel")->getComponent<engine::ui::HorizontalLayoutGroup>()->spacing, 120.0f);
        ui.remove();
        tick();
    }
}

class EndlessPanelTest : public PanelsTest {
protected:
    // Uses the manager in the constructor, so the base fixture must have it ready by then and not
    // only in SetUp(). The values are in place before a test places the interface.
    EndlessPanelTest() {
        manager->selectedMode = Mode::Endless;
        manager->displayName = "Jungle Endless";
        manager->InitialHighscore = 20;
        // Shown as "01:15": the fraction is dropped, not rounded, and 75 s is 1 min 15 s.
        manager->remainingTime = 75.9f;
    }
    // The high score counts as beaten only when the kills exceed it: against 20, 25 kills beat it
    // and 20 do not. One tick after the end is enough for the numbers and the stored score, long
    // before the panel slides in at 2 s.
    engine::SceneObject* runEndsWith(int kills) {
        manager->totalKills = kills;
        manager->highscoreBeated = kills > manager->InitialHighscore;
        placeInterface();
        tick();
        engine::SceneObject* panel = endMission(Result::cleared);
        tick();
        return panel;
    }
    // A dropped badge is removed, not switched off. at() also finds switched-off objects, so null
    // from this path means that the badge is gone.
    static constexpr const char* kBadge = "Panels/EndScreen/EndPanelEndless/StatsPanel/NewHighscore";
};

TEST_F(EndlessPanelTest, NewHighScoreIsStoredAndKeepsTheBadge) {
    runEndsWith(25);
    // The world shown as "Jungle" is stored under the "Mayan" key. The default of -1 tells a
    // missing entry from a real score.
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("MayanEndlessHS", -1), 25);
    EXPECT_NE(at(kBadge), nullptr);
    EXPECT_EQ(textAt("Panels/EndScreen/EndPanelEndless/StatsPanel/KillsRow/Value"), "0025");
    EXPECT_EQ(textAt("Panels/EndScreen/EndPanelEndless/StatsPanel/TimeRow/Value"), "01:15");
    // runEndsWith() has already run one tick, so 2 s more carries the panel past its 2 s delay.
    seconds(2.0f);
    EXPECT_TRUE(manager->endPanel->getComponent<engine::anim::Animator>()->isPlaying("EndlessPanelSlideIn"));
    EXPECT_FLOAT_EQ(fadeAlpha(), 0.5f);
}

TEST_F(EndlessPanelTest, EqualScoreStoresNothingAndDropsTheBadge) {
    runEndsWith(20);
    // The store is one shared instance and another test writes this key, so the check relies on
    // each test starting without it.
    EXPECT_FALSE(platform::PreferenceStore::instance().hasKey("MayanEndlessHS"));
    EXPECT_EQ(at(kBadge), nullptr);
}

TEST_F(EndlessPanelTest, NumbersWaitForTheEndOfTheRun) {
    placeInterface();
    tick();
    manager->endPanel->setActive(true); // woken early
    // Two frames with the run still going. A panel that judged the score now would do so before
    // the final kill count is known.
    ticks(2);
    EXPECT_NE(at(kBadge), nullptr);
    manager->totalKills = 25;
    // The done flag is what releases the numbers: the panel was already awake, and the next tick
    // stores and shows the 25 kills set just before.
    manager->isGameDone = true;
    tick();
    EXPECT_EQ(platform::PreferenceStore::instance().getInt("MayanEndlessHS", -1), 25);
    EXPECT_EQ(textAt("Panels/EndScreen/EndPanelEndless/StatsPanel/KillsRow/Value"), "0025");
}

// 25 kills still beat 20, so the badge stays. The key check makes sure that an unknown world does
// not fall back to the jungle's entry.
TEST_F(EndlessPanelTest, UnknownWorldKeepsTheBadgeAndStoresNothing) {
    manager->displayName = "Moon Endless";
    runEndsWith(25);
    EXPECT_FALSE(platform::PreferenceStore::instance().hasKey("MayanEndlessHS"));
    EXPECT_NE(at(kBadge), nullptr);
}

// The menu control goes back to the mission list of the world its name is in; the controls
// of a cleared final mission lead to the credits.
struct SceneCase {
    // The first word picks the world's mission list: "City 07" leads to SkycraperSelection and
    // "Jungle 03" to MayanSelection.
    const char* displayName;
    Mode mode;
    // Sets two things at once: true gives a final level with a cleared result, false a level that
    // is not final with a played one.
    bool finalCleared;
    // A pointer to member, so that one test body can run whichever control the case names.
    void (hivebreak::EndPanel::*control)();
    int scene; // -1: stays in the mission
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SceneCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << '"' << c.displayName << "\" (" << hivebreak::ChallengeManager::name(c.mode) << (c.finalCleared ? ", final, cleared" : "")
        << ") to scene " << c.scene;
}

class SceneChoiceTest : public PanelsTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    SceneChoiceTest() {
        std::vector<engine::SceneEntry> table;
        // Loaded scenes are compared by build index, so the names must keep the order of the
        // Scenes constants. One asset path serves them all, as the test only asks which index
        // became active.
        for (const char* name : {"IntroLoading", "MainMenu", "SectorSelection", "MayanSelection", "SkycraperSelection",
                                 "DesertSelection", "SpaceSelection", "EndlessSectorSelection", "GameScene",
                                 "CreditsScene", "EndingScene"})
            table.push_back({name, "Scenes/Demo"});
        engine().scenes().setTable(table);
    }
};

TEST_P(SceneChoiceTest, ControlLoadsTheRightScene) {
    const SceneCase& c = GetParam();
    manager->displayName = c.displayName;
    manager->selectedMode = c.mode;
    manager->isFinalLevel = c.finalCleared;
    placeInterface();
    tick();
    engine::SceneObject* panel = endMission(c.finalCleared ? Result::cleared : Result::played, 0.0f);
    ASSERT_NE(panel, nullptr);
    // Stopped first so that the check for 1.0 can fail. It also covers the case that stays in the
    // mission.
    engine().time().setTimeScale(0.0f);
    (panel->getComponent<hivebreak::EndPanel>()->*c.control)();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "every control that leaves sets the time back";
    // The load gets three frames before the active scene is read. The scene the test starts in has
    // index -1, which is what the case that stays expects.
    ticks(3);
    EXPECT_EQ(engine().activeScene().buildIndex(), c.scene);
}

using hivebreak::EndPanel;
// "Training" names no world, so its menu control goes nowhere. "Jungle Endless" goes to the main
// menu, so the endless mode outranks the world in the name. After a cleared final mission all
// three controls lead to the credits, whatever the world. The last case shows where the challenge
// control goes otherwise.
INSTANTIATE_TEST_SUITE_P(EndControls, SceneChoiceTest, ::testing::Values(
    SceneCase{"Jungle 03", Mode::TimeLimit, false, &EndPanel::goToMenuScene, Scenes::MayanSelection},
    SceneCase{"Desert 01", Mode::TimeLimit, false, &EndPanel::goToMenuScene, Scenes::DesertSelection},
    SceneCase{"City 07", Mode::Survival, false, &EndPanel::goToMenuScene, Scenes::SkycraperSelection},
    SceneCase{"Space 02", Mode::EnemyKills, false, &EndPanel::goToMenuScene, Scenes::SpaceSelection},
    SceneCase{"Training", Mode::EnemyKills, false, &EndPanel::goToMenuScene, -1},
    SceneCase{"Jungle Endless", Mode::Endless, false, &EndPanel::goToMenuScene, Scenes::MainMenu},
    SceneCase{"Space 10", Mode::BossBattle, true, &EndPanel::goToMenuScene, Scenes::CreditsScene},
    SceneCase{"Space 10", Mode::BossBattle, true, &EndPanel::RetryLevel, Scenes::CreditsScene},
    SceneCase{"Space 10", Mode::BossBattle, true, &EndPanel::goToChallengeSelection, Scenes::CreditsScene},
    SceneCase{"Jungle 03", Mode::TimeLimit, false, &EndPanel::goToChallengeSelection, Scenes::SectorSelection}));

} // namespace
