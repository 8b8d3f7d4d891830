/*
 * Plays the tutorial mission in three ways: with scripted keys and a bot for the fighting, with a
 * mouse click on an instruction, and with the bot alone. Set-up starts the mission and finds the
 * manager and the tutorial that the tests share, but leaves the brief up for the test or the bot
 * to close. Input is set first and a tick then lets the game react, so the helpers tick before
 * anything is checked. An instruction holds the game with a zero time scale, and one helper
 * repeats the same checks for move, jump, capsule and shoot.
 */
#include <memory>

#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "app/PlayerBot.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "mission/ChallengeManager.h"
#include "mission/EnemySpawner.h"
#include "mission/Tags.h"
#include "mission/Tutorial.h"
#include "panels/EndPanel.h"

namespace hbtest {
namespace {

using engine::input::Key;
using hivebreak::ChallengeManager;
using hivebreak::Tutorial;
using State = Tutorial::TutorialState;

// The tutorial mission as the game starts it, played with the keyboard's shipped keys.
class TutorialPlaythrough : public GameFixture {
protected:
    // A failed assertion in here keeps the test body from running, so the tests use both pointers
    // without checking them.
    void SetUp() override {
        ASSERT_TRUE(app::MissionLauncher::start("Mayan/00"));
        seconds(1.5f);
        manager = ChallengeManager::find();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->isTutorial);
        tutorial = engine().findComponent<Tutorial>();
        ASSERT_NE(tutorial, nullptr);
    }
    engine::input::Input& input() { return engine::input::Input::instance(); }
    void tap(Key k) {
        input().tapKey(k);
        tick();
    }
    // The last tick lets the game see the release before the caller looks at it.
    void hold(Key k, float s) {
        input().pressKey(k);
        seconds(s);
        input().releaseKey(k);
        tick();
    }
    // Gives the origin when no object carries the player tag.
    engine::Vec3 player() {
        engine::SceneObject* p = engine().findWithTag(hivebreak::tags::Player);
        return p ? p->transform().position() : engine::Vec3{};
    }
    bool frozen() { return engine().time().timeScale() == 0.0f; }
    // Frames until an instruction shows; false after `limit` seconds of game time.
    bool untilInstruction(float limit) {
        // A limit of 2.5 allows 75 ticks.
        for (int f = 0; f < static_cast<int>(limit * 30.0f) && !tutorial->isShowing(); ++f) tick();
        return tutorial->isShowing();
    }
    // The search may return spawners that are switched off; these are not counted as open.
    int openPortals() {
        int n = 0;
        for (auto* s : engine().findComponents<hivebreak::EnemySpawner>())
            if (s->object().activeInHierarchy()) ++n;
        return n;
    }
    // The instruction of `state` shows, holds the game, ignores the other controls and gives
    // way to `named`.
    void expectInstruction(State state, Key other, Key named) {
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(untilInstruction(2.5f)) << "instruction " << static_cast<int>(state);
        EXPECT_EQ(tutorial->currentState, state);
        EXPECT_TRUE(frozen());
        const engine::Vec3 before = player();
        tap(other);
        // Ten more ticks give a wrongly accepted key time to move the player.
        ticks(10);
        EXPECT_TRUE(tutorial->isShowing()) << "another control leaves it up";
        EXPECT_EQ(player().x, before.x) << "the game stands still under it";
        EXPECT_EQ(player().y, before.y);
        // tap() runs a single tick, so the instruction must go and the time scale return within
        // that one frame.
        tap(named);
        EXPECT_FALSE(tutorial->isShowing());
        EXPECT_FALSE(frozen());
    }

    // Both are found by SetUp and not owned here.
    ChallengeManager* manager = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialPlaythrough, TeachesEachControlInTurnAndEndsCleared) {
    tap(Key::X); // the brief: any button starts
    ASSERT_TRUE(manager->isGamePlaying);
    EXPECT_FALSE(manager->canMove || manager->canJump || manager->canShoot);

    // Before the first instruction a direction does nothing.
    const engine::Vec3 start = player();
    hold(Key::Right, 1.0f);
    EXPECT_EQ(tutorial->currentState, State::NONE);
    EXPECT_FALSE(manager->canMove);
    // Half a unit still counts as standing still, against the ten units asked for once moving is
    // allowed.
    EXPECT_NEAR(player().x, start.x, 0.5f);

    expectInstruction(State::MOVE, Key::Up, Key::Right);
    hold(Key::Right, 0.5f);
    EXPECT_TRUE(manager->canMove);
    EXPECT_GT(player().x, start.x + 10.0f);
    EXPECT_FALSE(manager->canJump) << "jumping waits for its own instruction";

    expectInstruction(State::JUMP, Key::Right, Key::Up);
    const float groundY = player().y;
    tap(Key::Up);
    // Six ticks are 0.2 seconds, so the height is read early in the jump.
    ticks(6);
    EXPECT_TRUE(manager->canJump);
    EXPECT_GT(player().y, groundY + 10.0f) << "the first jump is a jump";
    seconds(1.0f);

    expectInstruction(State::CAPSULE, Key::X, Key::Right);
    EXPECT_FALSE(manager->canShoot);
    // Run to the capsule once it lands; no portal opens meanwhile.
    for (int f = 0; f < 30 * 12 && tutorial->nextState != State::SHOOT; ++f) {
        EXPECT_EQ(openPortals(), 0) << "no portal before the capsule";
        engine::SceneObject* capsule = nullptr;
        for (const auto& o : engine().activeScene().roots())
            if (o->activeInHierarchy() && o->name().find("Capsule") != std::string::npos) capsule = o.get();
        // The capsule is looked up again on each tick. While there is none, dx is 0 and both keys
        // are released.
        const float dx = capsule ? capsule->transform().position().x - player().x : 0.0f;
        // Within 3 units neither key is held, which keeps the player from swinging back and forth:
        // a dx of 5 holds Right, -5 holds Left and 2 holds nothing.
        if (dx > 3.0f) input().pressKey(Key::Right); else input().releaseKey(Key::Right);
        if (dx < -3.0f) input().pressKey(Key::Left); else input().releaseKey(Key::Left);
        tick();
    }
    // The loop can end with a direction still held, which would carry over into the next
    // instruction.
    input().releaseKey(Key::Left);
    input().releaseKey(Key::Right);
    ASSERT_EQ(tutorial->nextState, State::SHOOT) << "the capsule was picked up";
    tick();
    EXPECT_EQ(openPortals(), 1) << "the capsule opens the first portal";

    expectInstruction(State::SHOOT, Key::Up, Key::X);
    // Dismissing the instruction does not yet allow shooting; that comes by the end of the
    // following hold.
    EXPECT_FALSE(manager->canShoot);
    hold(Key::X, 0.5f);
    EXPECT_TRUE(manager->canShoot);
    EXPECT_GT(manager->ammoUsed, 0);

    // The bot fights on; it too has to press what the shield hint asks.
    engine().addSystem(std::make_unique<app::PlayerBot>(1234));
    int portalsBeforeKill = 0;
    for (int f = 0; f < 30 * 120 && manager->totalKills == 0; ++f) {
        // Sampled before the tick, so after the loop it holds the count from just before the tick
        // that scored the kill.
        portalsBeforeKill = openPortals();
        tick();
    }
    ASSERT_EQ(manager->totalKills, 1);
    tick(); // the mission judges the kill at its next frame
    EXPECT_EQ(openPortals(), portalsBeforeKill + 1) << "the first kill opens another portal";
    bool sawShield = false;
    for (int f = 0; f < 30 * 240 && !manager->isGameDone; ++f) {
        tick();
        // Remembered across ticks, because the hint may be gone again by the end and the final
        // state alone does not prove that it was shown.
        sawShield = sawShield || (tutorial->isShowing() && tutorial->currentState == State::SHIELD);
    }
    EXPECT_TRUE(sawShield);
    EXPECT_EQ(tutorial->currentState, State::SHIELD);
    ASSERT_TRUE(manager->isGameDone);
    EXPECT_EQ(manager->result, ChallengeManager::ChallengeResult::cleared);
    EXPECT_GE(manager->totalKills, manager->goalKills);
}

// A click or a touch on the instruction also dismisses it (the on-screen controls' players).
TEST_F(TutorialPlaythrough, AClickOnTheInstructionDismissesIt) {
    tap(Key::X);
    ASSERT_TRUE(untilInstruction(2.5f));
    seconds(0.5f); // frozen: only the slide runs
    auto* panel = engine().find("InstructionsPanel")->getComponent<engine::ui::RectTransform>();
    // Read after the slide, since the click goes to the centre of this rectangle.
    const engine::Rect r = panel->screenRect();
    auto& in = input();
    in.moveMouse(r.center());
    tick();
    // Pointing at the panel is not enough; it takes a press.
    EXPECT_TRUE(tutorial->isShowing());
    in.pressMouse(engine::input::MouseButton::Left);
    tick();
    in.releaseMouse(engine::input::MouseButton::Left);
    tick();
    EXPECT_FALSE(tutorial->isShowing());
    EXPECT_FALSE(frozen());
}

// The player bot reads each instruction, presses what it names, and clears the mission.
TEST_F(TutorialPlaythrough, TheBotIsNeverStuckBehindAnInstruction) {
    // The brief is still up at this point, so the bot has to close that as well.
    engine().addSystem(std::make_unique<app::PlayerBot>(1234));
    int shown = 0;
    bool wasShowing = false;
    for (int f = 0; f < 30 * 300 && !manager->isGameDone; ++f) {
        tick();
        // Counts the change from hidden to shown: an instruction that stays up for 40 ticks adds
        // one.
        if (tutorial->isShowing() && !wasShowing) ++shown;
        wasShowing = tutorial->isShowing();
    }
    EXPECT_EQ(shown, 5) << "move, jump, capsule, shoot, shield";
    ASSERT_TRUE(manager->isGameDone);
    EXPECT_EQ(manager->result, ChallengeManager::ChallengeResult::cleared);
}

} // namespace
} // namespace hbtest
