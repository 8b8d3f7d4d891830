/*
 * Drives a tutorial component through a mission built from a JSON fragment and checks when an
 * instruction shows, stops time, and gets lifted or dropped. The mission tests share one order:
 * build the tutorial objects, start the mission, tick once, and only then request messages or
 * unlock controls. The remaining tests need no mission and check which controls dismiss an
 * instruction, how its hint is worded, and how brief templates are filled and translated. Language
 * and key bindings live in shared instances, so the tests that change them put the defaults back
 * at their end.
 */
#include "MissionFixture.h"
#include "mission/InstructionDismiss.h"
#include "mission/LocalizedMissionBrief.h"
#include "platform/GamepadInput.h"
#include "mission/Tutorial.h"
#include "platform/Localizer.h"

namespace {

using hivebreak::LocalizedMissionBrief;
using hivebreak::Tutorial;
using State = Tutorial::TutorialState;

class TutorialTest : public hbtest::MissionFixture {
protected:
    // Must run before startMission, so the objects exist when the mission begins. The pause button
    // is handed to the component, while the text object is only created under its name and not
    // linked here. The test keeps its own pointer to it to read what was written.
    Tutorial* addTutorial() {
        auto& o = engine().createObject("Tutorial");
        tutorial = o.addComponent<Tutorial>();
        tutorial->moveMessage = "Tutorial.Move";
        tutorial->jumpMessage = "Tutorial.Jump";
        pause = &engine().createObject("PauseButton");
        tutorial->pauseButton = pause;
        instruction = engine().createObject("InstructionText").addComponent<engine::ui::Text>();
        return tutorial;
    }
    Tutorial* tutorial = nullptr;
    engine::SceneObject* pause = nullptr;
    engine::ui::Text* instruction = nullptr;
};

TEST_F(TutorialTest, OutsideTheTutorialMissionItSwitchesItselfOff) {
    addTutorial();
    // Apart from the missing "isTutorial": true, this is the mission of the next test, so that key
    // alone decides whether the tutorial stays on.
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3)");
    tick();
    EXPECT_FALSE(tutorial->object().activeSelf());
}

TEST_F(TutorialTest, AnInstructionSlidesInAfterItsDelayAndTheLastRequestWins) {
    addTutorial();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3, "isTutorial": true)");
    tick();
    // The text is written during the call, but the state and the stopped time wait for the delay
    // of 2 seconds.
    tutorial->setMessage(tutorial->moveMessage, State::MOVE, 2.0f);
    EXPECT_EQ(instruction->text, platform::Localizer::instance().text("Tutorial.Move")) << "the text changes at once";
    seconds(1.0f);
    EXPECT_EQ(tutorial->currentState, State::NONE) << "the step only counts once its instruction shows";
    tutorial->setMessage(tutorial->jumpMessage, State::JUMP, 2.0f);
    EXPECT_EQ(instruction->text, platform::Localizer::instance().text("Tutorial.Jump"));
    // The first request was due at 2.0 s and the second, made at 1.0 s, at 3.0 s. The clock now
    // reads 2.1 s, so only the first has come due, yet it must show JUMP because the later request
    // replaced MOVE.
    seconds(1.1f);
    EXPECT_EQ(tutorial->currentState, State::JUMP) << "the first slide-in shows the state asked for last";
    EXPECT_EQ(engine().time().timeScale(), 0.0f);
    EXPECT_FALSE(pause->activeSelf());
    // Dismissing takes effect within the call: the pause button is back and the fade clear without
    // a tick in between.
    tutorial->RemoveMessage();
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_FLOAT_EQ(fade->color.a, 0.0f);
    // This brings the clock to 3.1 s, just past the 3.0 s of the second request, which was not
    // cancelled by dismissing the first.
    seconds(1.0f);
    EXPECT_EQ(engine().time().timeScale(), 0.0f) << "the second request slides in too";
    tutorial->RemoveMessage();
}

// An instruction never stands between a decided mission and its end panel.
TEST_F(TutorialTest, ADecidedMissionDropsTheInstructionDue) {
    addTutorial();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3, "isTutorial": true)");
    tick();
    // Set by hand, since no brief is shown and no start press is made here.
    manager->isGamePlaying = true;
    tutorial->setMessage(tutorial->moveMessage, State::MOVE, 2.0f);
    manager->setFinishedState(hivebreak::ChallengeManager::ChallengeResult::cleared);
    // Runs past the 2 seconds of the delay. A request that outlived the decision would have shown
    // by now and left the time scale at 0.
    seconds(2.5f);
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(TutorialTest, ADecidedMissionLiftsTheInstructionShowing) {
    addTutorial();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3, "isTutorial": true)");
    tick();
    manager->isGamePlaying = true;
    tutorial->setMessage(tutorial->moveMessage, State::MOVE, 0.5f);
    seconds(1.0f);
    // Without this stop the checks below would prove nothing, as they also hold when no
    // instruction ever appeared.
    ASSERT_TRUE(tutorial->isShowing());
    manager->setFinishedState(hivebreak::ChallengeManager::ChallengeResult::played);
    // One tick has to be enough, even though the instruction had stopped game time.
    tick();
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_EQ(engine().time().timeScale(), 1.0f);
}

TEST_F(TutorialTest, ControlsUnlockThroughTheTutorial) {
    addTutorial();
    startMission(R"("selectedMode": "EnemyKills", "goalKills": 3, "isTutorial": true, "maximumEnemies": 2)");
    tick();
    tutorial->activateMovement();
    EXPECT_TRUE(manager->canMove);
    // Each step opens only its own control, so jumping stays locked after movement is granted.
    EXPECT_FALSE(manager->canJump);
    tutorial->activateJumping();
    tutorial->activateShooting();
    EXPECT_TRUE(manager->canJump && manager->canShoot);
    tutorial->activatePortal();
    // The name is that of an instance made from a prefab, and it must be found right after the
    // call, with no tick.
    EXPECT_TRUE(engine().find("EnemySpawner(Clone)"));
}

// Each instruction is dismissed by the control it names, and its hint line names that control
// as bound (the keyboard's keys, or a pad's buttons once a pad is in use).
TEST_F(TutorialTest, EachInstructionNamesTheControlThatDismissesIt) {
    using hivebreak::InstructionDismiss;
    using platform::GameAction;
    struct Case {
        State state;
        std::vector<GameAction> dismissing;
        const char* hint;
    };
    // MOVE and CAPSULE share their controls and thus their hint. SHIELD accepts all four controls,
    // and its hint says so in general words instead of listing keys.
    const Case cases[] = {
        {State::MOVE, {GameAction::RunLeft, GameAction::RunRight}, "Press Left/A / Right/D to go on."},
        {State::JUMP, {GameAction::Jump}, "Press Up/W/Space/Z to go on."},
        {State::CAPSULE, {GameAction::RunLeft, GameAction::RunRight}, "Press Left/A / Right/D to go on."},
        {State::SHOOT, {GameAction::Fire}, "Press X to go on."},
        {State::SHIELD, {GameAction::RunLeft, GameAction::RunRight, GameAction::Jump, GameAction::Fire},
         "Press any of your controls to go on."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // All five actions are tried on each state, so refusals are checked too: MOVE must accept
        // two and refuse three. Pause is in none of the lists and may never dismiss an
        // instruction.
        for (GameAction a : {GameAction::RunLeft, GameAction::RunRight, GameAction::Jump, GameAction::Fire, GameAction::Pause}) {
            const bool expected = std::find(c.dismissing.begin(), c.dismissing.end(), a) != c.dismissing.end();
            EXPECT_EQ(InstructionDismiss::dismisses(c.state, a), expected) << static_cast<int>(a);
        }
        EXPECT_EQ(InstructionDismiss::hintText(c.state), c.hint);
    }
    auto& pads = platform::GamepadInput::instance();
    auto bindings = platform::InputBindings::defaults();
    // Rebinding is checked before the pad is used, because from then on the hint names pad buttons
    // and the new key would not appear.
    bindings.setKey(GameAction::Fire, engine::input::Key::C);
    pads.setBindings(bindings);
    EXPECT_EQ(InstructionDismiss::hintText(State::SHOOT), "Press C to go on.") << "the key the player bound";
    const auto pad = pads.attachVirtualPad("Test pad");
    // Press and release each get their own tick, so the input code sees a full press and takes the
    // pad as the device in use.
    pads.setVirtualButton(pad, platform::PadButton::Action1, true);
    tick();
    pads.setVirtualButton(pad, platform::PadButton::Action1, false);
    tick();
    EXPECT_EQ(InstructionDismiss::hintText(State::JUMP), "Press South to go on.") << "on the pad, its button";
    pads.setBindings(platform::InputBindings::defaults());
}

TEST_F(TutorialTest, BriefTemplatesFillTheirPlaceholders) {
    auto& loc = platform::Localizer::instance();
    EXPECT_EQ(LocalizedMissionBrief::getTranslatedBrief("LevelDescription.TimeLimit", {"20", "60"}),
              "Kill 20 enemies in 60 seconds.");
    // Values go by placeholder, not by their place in the sentence: 45 is second in the list but
    // comes first in the text.
    EXPECT_EQ(LocalizedMissionBrief::getTranslatedBrief("LevelDescription.PortalTouch", {"3", "45"}),
              "Survive for 45 seconds. If 3 enemies get through the teleporters, the mission fails.");
    // With no values the template comes back unchanged.
    EXPECT_EQ(LocalizedMissionBrief::getTranslatedBrief("LevelDescription.BossBattle", {}), loc.text("LevelDescription.BossBattle"));
    EXPECT_EQ(LocalizedMissionBrief::getTranslatedBrief("LevelDescription.Survival", {"30"}), "Survive for 30 seconds.")
        << "a template without {y} needs no second value";
}

TEST_F(TutorialTest, AMissionDescriptionFollowsTheLanguage) {
    auto& o = engine().createObject("Description");
    auto* text = o.addComponent<engine::ui::Text>();
    auto* brief = o.addComponent<LocalizedMissionBrief>();
    // Mode and values are set before the first tick, after which the text must already be filled
    // in.
    brief->mode = hivebreak::ChallengeManager::LevelMode::EnemyKills;
    brief->values = {"12"};
    tick();
    EXPECT_EQ(text->text, "Kill 12 enemies.");
    // The label has to change inside setLanguage itself, as no tick follows before it is read.
    ASSERT_TRUE(platform::Localizer::instance().setLanguage("de"));
    EXPECT_EQ(text->text, "Besiege 12 Gegner.");
    o.remove();
    // Lets the removal finish first, so the next language change would reach a brief that is gone
    // if it were still registered.
    tick();
    EXPECT_TRUE(platform::Localizer::instance().setLanguage("en-US")) << "no call into a removed brief";
}

} // namespace
