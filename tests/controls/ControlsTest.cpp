/*
 * Feeds simulated keys, mouse, fingers and gamepads to the game and checks what the player
 * character, the pause panel and the on-screen buttons do. Input goes into the shared Input and
 * GamepadInput instances and takes effect as frames are ticked, so the tests alternate between
 * changing input and letting time pass. What has to hold from the controls' first frame, such as
 * rebound keys or tutorial locks, is set before start(), which spawns the character and the
 * controls and ticks once. The last fixture launches the real mission scene instead and checks
 * where the buttons land for three camera viewports.
 */
#include <SDL_gamecontroller.h>

#include "controls/ControlBindings.h"
#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "controls/VirtualControllerManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ClassInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "mission/Tutorial.h"
#include "platform/GamepadInput.h"
#include "progress/Settings.h"
#include "weapons/Shoot.h"
#include "weapons/WeaponOptions.h"
#include "player/PlayerArena.h"

namespace hbtest {

// Stands in for the pause panel: counts the openings.
class PauseProbe : public engine::Component {
public:
    int opened = 0;
    // Registered by name because the manager is handed only the scene object and knows nothing of
    // this type.
    static void describe(engine::ClassBuilder<PauseProbe>& c) { c.method("showPanel", &PauseProbe::showPanel); }
    void showPanel() { ++opened; }
};
HB_COMPONENT(PauseProbe);

namespace {

using engine::input::Input;
using engine::input::Key;
using platform::GamepadInput;
using platform::PadButton;
using platform::PadDirection;

// The arena with a character, the mission's controls and an event system for the fingers.
class Controls : public PlayerArena {
protected:
    // The base set-up comes first because the manager is used right after it. The probe's object
    // is in place before any controls are spawned, so a pause press in any test ends up in its
    // counter.
    void SetUp() override {
        PlayerArena::SetUp();
        engine::SceneObject& pauseObject = engine().createObject("PausePanel");
        pause = pauseObject.addComponent<PauseProbe>();
        manager->pausePanel = &pauseObject;
    }
    // The character, then the controls (their first frame finds both).
    void start() {
        // A fatal assertion leaves only start(), not the test that called it. After a failure here
        // vcm is still null, so the first failure reported is the one to read.
        ASSERT_TRUE(character("Lillith", 120.0f));
        build(R"({ "name": "Events", "components": [ { "type": "EventSystem" }, { "type": "TouchInputModule" } ] })");
        controls = spawn("Prefabs/Mission/Controllers");
        ASSERT_TRUE(controls);
        vcm = controls->getComponent<hivebreak::VirtualControllerManager>();
        tick();
    }
    Input& input() { return Input::instance(); }
    // Any alpha above zero counts as shown, so a translucent panel does too. Needs start() to have
    // run, since controls is null before it.
    bool panelShown() const { return controls->find("Panel")->getComponent<engine::ui::CanvasGroup>()->alpha > 0.0f; }
    // Reveals the on-screen buttons with a tap where there is none.
    void revealButtons() {
        // Finger 9 keeps clear of the ids 1 to 3 that the tests hold down themselves. The frame
        // between press and release lets the controls see the finger down.
        input().touchDown(9, {320, 200});
        tick();
        input().touchUp(9);
        ticks(2);
    }

    // Plain pointers to objects in the scene, which nothing here frees. SetUp() fills pause; the
    // other two stay null until start().
    engine::SceneObject* controls = nullptr;
    hivebreak::VirtualControllerManager* vcm = nullptr;
    PauseProbe* pause = nullptr;
};

// Screen centres of the on-screen buttons.
constexpr engine::Vec2 kLeftButton{40, 40}, kRightButton{104, 40}, kJumpButton{600, 40}, kShootButton{536, 40};

TEST_F(Controls, KeyboardRunsJumpsAndPauses) {
    start();
    // Runs are measured against a position taken just before the input, so the checks do not
    // depend on where the character was spawned.
    const float x0 = pos().x;
    input().pressKey(Key::Right);
    seconds(0.4f);
    EXPECT_GT(pos().x, x0 + 20.0f) << "the on-screen controls' idle request does not undo the key";
    input().releaseKey(Key::Right);
    input().pressKey(Key::A);
    seconds(0.4f);
    // The sign of the x scale tells the facing: positive is left, negative is right.
    EXPECT_GT(player->transform().localScale().x, 0.0f) << "facing left again";
    input().releaseKey(Key::A);
    // The speed is read after a pause and with a tolerance of 1, which leaves the run time to die
    // down.
    seconds(0.3f);
    EXPECT_NEAR(mover->velocity.x, 0.0f, 1.0f) << "stops when the key is let go";

    // Taken while the character stands. A jump is then recognised 0.2 s later by a height more
    // than 20 above this, while still in the air.
    const float ground = pos().y;
    input().tapKey(Key::Space);
    seconds(0.2f);
    EXPECT_GT(pos().y, ground + 20.0f);

    input().tapKey(Key::Escape);
    tick();
    EXPECT_EQ(pause->opened, 1);
}

TEST_F(Controls, GamepadRunsJumpsAndPausesOnlyWhilePlaying) {
    start();
    GamepadInput& pads = GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test Pad");
    // Gives the game a frame to notice the new pad before a direction is pressed on it.
    tick();
    const float x0 = pos().x;
    pads.setVirtualDirection(pad, PadDirection::Left, true);
    seconds(0.4f);
    EXPECT_LT(pos().x, x0 - 20.0f);
    EXPECT_TRUE(log.contains("Control detected Test Pad", engine::LogLevel::Debug));
    pads.setVirtualDirection(pad, PadDirection::Left, false);
    seconds(0.3f);
    EXPECT_NEAR(mover->velocity.x, 0.0f, 1.0f);

    const float ground = pos().y;
    pads.setVirtualButton(pad, PadButton::Action1, true);
    tick();
    pads.setVirtualButton(pad, PadButton::Action1, false);
    seconds(0.2f);
    EXPECT_GT(pos().y, ground + 20.0f);

    // Three presses of Menu, each held for one frame and released for one so that the next counts
    // as a new press. The first comes while play is off, the second in the very frame in which
    // play is first seen on, the third when play was already on before it. The counter must read
    // 0, 0 and then 1.
    manager->isGamePlaying = false;
    pads.setVirtualButton(pad, PadButton::Menu, true);
    tick();
    pads.setVirtualButton(pad, PadButton::Menu, false);
    tick();
    EXPECT_EQ(pause->opened, 0) << "no pause before play";
    manager->isGamePlaying = true; // started by this very press
    pads.setVirtualButton(pad, PadButton::Menu, true);
    tick();
    pads.setVirtualButton(pad, PadButton::Menu, false);
    tick();
    EXPECT_EQ(pause->opened, 0) << "the press that starts the mission does not also pause it";
    pads.setVirtualButton(pad, PadButton::Menu, true);
    tick();
    EXPECT_EQ(pause->opened, 1);
}

TEST_F(Controls, TouchButtonsRunRightWhenBothHeldAndStopWhenLetGo) {
    start();
    revealButtons();
    ASSERT_TRUE(panelShown());
    const float x0 = pos().x;
    input().touchDown(1, kLeftButton);
    seconds(0.3f);
    EXPECT_TRUE(vcm->left);
    EXPECT_LT(pos().x, x0 - 10.0f);
    // Finger 1 stays on the left button, so both are held from here. The speed asked for must be a
    // full 1, where adding the two up would give 0.
    input().touchDown(2, kRightButton);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(script->normalizedHorizontalSpeed, 1.0f) << "right wins over left";
    EXPECT_LT(player->transform().localScale().x, 0.0f);
    input().touchUp(1);
    input().touchUp(2);
    // Emptied after the fingers are lifted, so the count below covers only the 0.3 s that follow.
    // Expecting at least 8 entries shows that the idle request is repeated while nothing is held,
    // not made just once at the release.
    log.clear();
    seconds(0.3f);
    EXPECT_FALSE(vcm->left || vcm->right);
    EXPECT_FLOAT_EQ(script->normalizedHorizontalSpeed, 0.0f);
    EXPECT_GE(log.count("horizontal speed is setting to 0 because virtuals controls are not pressed", engine::LogLevel::Debug), 8);

    const float ground = pos().y;
    input().touchDown(3, kJumpButton);
    tick();
    input().touchUp(3);
    seconds(0.2f);
    EXPECT_GT(pos().y, ground + 20.0f);
}

TEST_F(Controls, TouchRunsWhileAPadIsIdleAndThePadWhileTouchIsIdle) {
    start();
    revealButtons();
    GamepadInput& pads = GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test Pad");
    pads.setVirtualButton(pad, PadButton::Action4, true); // the pad becomes the active device
    tick();
    pads.setVirtualButton(pad, PadButton::Action4, false);
    const float x0 = pos().x;
    input().touchDown(1, kLeftButton);
    seconds(0.4f);
    EXPECT_LT(pos().x, x0 - 20.0f) << "the idle pad does not stop the finger's run";
    input().touchUp(1);
    tick();
    // Whichever reader runs last, a run asked for in the frame wins over an idle.
    script->MoveRight();
    // Comes after MoveRight() with no frame between, so it is ignored and the speed stays 1. The
    // tick below ends that frame, after which the same call does bring the speed to 0.
    script->StayIdle();
    EXPECT_FLOAT_EQ(script->normalizedHorizontalSpeed, 1.0f);
    tick();
    script->StayIdle();
    EXPECT_FLOAT_EQ(script->normalizedHorizontalSpeed, 0.0f);
}

// Takes one panel through mouse, finger, key, finger and pad in turn. The order matters: each
// check that the panel hides needs the finger before it to have shown the panel.
TEST_F(Controls, ButtonsShowForFingersOnlyAndHideForKeysAndPads) {
    start();
    EXPECT_FALSE(panelShown()) << "no finger seen yet";
    input().moveMouse({300, 200});
    tick();
    input().pressMouse(engine::input::MouseButton::Left);
    tick();
    input().releaseMouse(engine::input::MouseButton::Left);
    tick();
    EXPECT_FALSE(panelShown()) << "the mouse plays with the keys";
    // The same click again, now right where a hidden button lies. An alpha of 0 alone would not
    // show that the button ignores the pointer, so the run flag is checked as well.
    input().moveMouse(kRightButton);
    input().pressMouse(engine::input::MouseButton::Left);
    tick();
    EXPECT_FALSE(vcm->right) << "a click on a hidden button is no run";
    input().releaseMouse(engine::input::MouseButton::Left);
    tick();
    input().touchDown(1, {300, 200});
    tick();
    input().touchUp(1);
    tick();
    EXPECT_TRUE(panelShown());
    input().tapKey(Key::Right);
    tick();
    EXPECT_FALSE(panelShown());
    input().touchDown(1, {300, 200});
    tick();
    EXPECT_TRUE(panelShown());
    input().touchUp(1);
    GamepadInput& pads = GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test Pad");
    pads.setVirtualButton(pad, PadButton::Action1, true);
    ticks(2);
    EXPECT_FALSE(panelShown());
}

TEST_F(Controls, HoldingFireKeepsShootingSoMoonwalkKeepsTheFacing) {
    // Set before start() so that the preference already holds when the character and controls come
    // up.
    hivebreak::Settings::setMoonwalkPref(1);
    start();
    engine::SceneObject& gun = engine().createObject("Gun", player);
    vcm->shootingScript = gun.addComponent<hivebreak::Shoot>();
    // Turns the character to the right first, which is the facing that has to survive the run to
    // the left.
    script->MoveRight();
    // No revealButtons() came before, so this touch lands while the panel is still hidden and must
    // nevertheless count as held fire. It gets two frames before the left button goes down, so
    // shooting is already on when the run begins; otherwise the character would simply turn.
    input().touchDown(1, kShootButton);
    ticks(2);
    input().touchDown(2, kLeftButton);
    seconds(0.3f);
    EXPECT_TRUE(script->keepShooting);
    EXPECT_LT(player->transform().localScale().x, 0.0f) << "backs away to the left still facing right";
    // Finger 2 is still on the left button. With fire released the same run now turns the
    // character, so the x scale goes from negative to positive.
    input().touchUp(1);
    seconds(0.1f);
    EXPECT_FALSE(script->keepShooting) << "letting go of fire clears it";
    EXPECT_GT(player->transform().localScale().x, 0.0f) << "and the character turns";
}

TEST_F(Controls, ReboundKeysAndPadButtonsDriveTheCharacterAndTheShippedOnesNoLonger) {
    // Starts from a copy of the shipped bindings, so actions not named here keep their usual keys
    // and buttons. Nothing changes for the game until apply(), which comes before start() so that
    // the controls' first frame already uses the new set.
    platform::InputBindings b = platform::InputBindings::defaults();
    b.setKey(platform::GameAction::Jump, Key::V);
    b.setKey(platform::GameAction::RunRight, Key::C);
    b.setPadButton(platform::GameAction::Jump, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    hivebreak::ControlBindings::apply(b);
    start();
    const float ground = pos().y;
    input().tapKey(Key::Space);
    // The same wait after which a real jump is more than 20 up, so a height within 1 of the ground
    // rules out a jump and not just a late one.
    seconds(0.2f);
    EXPECT_NEAR(pos().y, ground, 1.0f) << "Space no longer jumps";
    input().tapKey(Key::V);
    seconds(0.2f);
    EXPECT_GT(pos().y, ground + 20.0f);
    // Lets the character land and settle, so that the runs below start from rest.
    seconds(1.0f);

    const float x0 = pos().x;
    input().pressKey(Key::D);
    seconds(0.3f);
    input().releaseKey(Key::D);
    EXPECT_NEAR(pos().x, x0, 1.0f) << "D no longer runs";
    input().pressKey(Key::C);
    seconds(0.3f);
    input().releaseKey(Key::C);
    EXPECT_GT(pos().x, x0 + 10.0f);
    seconds(1.0f);

    GamepadInput& pads = GamepadInput::instance();
    const auto pad = pads.attachVirtualPad("Test Pad");
    tick();
    const float padGround = pos().y;
    pads.setVirtualButton(pad, PadButton::Action1, true); // the south button
    tick();
    pads.setVirtualButton(pad, PadButton::Action1, false);
    seconds(0.2f);
    EXPECT_NEAR(pos().y, padGround, 1.0f);
    // Takes SDL's own button constant, the one bound above, whereas setVirtualButton() takes a
    // PadButton.
    pads.setVirtualPadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    tick();
    pads.setVirtualPadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    seconds(0.2f);
    EXPECT_GT(pos().y, padGround + 20.0f);
}

TEST_F(Controls, AReboundFireKeyShootsAndLettingItGoStops) {
    platform::InputBindings b = platform::InputBindings::defaults();
    b.setKey(platform::GameAction::Fire, Key::Z);
    hivebreak::ControlBindings::apply(b);
    start();
    engine::SceneObject& gun = engine().createObject("Gun", player);
    gun.addComponent<hivebreak::WeaponOptions>();
    vcm->shootingScript = gun.addComponent<hivebreak::Shoot>();
    // X is the shipped fire key. The flag follows the key while it is held, so it has to be read
    // before the release.
    input().pressKey(Key::X);
    seconds(0.2f);
    EXPECT_FALSE(script->keepShooting) << "X no longer fires";
    input().releaseKey(Key::X);
    input().pressKey(Key::Z);
    seconds(0.2f);
    EXPECT_TRUE(script->keepShooting);
    input().releaseKey(Key::Z);
    seconds(0.1f);
    EXPECT_FALSE(script->keepShooting);
}

TEST_F(Controls, TheTutorialUnlocksMovingAndJumpingOnTheirFirstUse) {
    manager->isTutorial = true;
    // Both locks and the tutorial are in place before start(), so the controls never get a frame
    // in which moving or jumping is free.
    manager->canMove = false;
    manager->canJump = false;
    auto* tutorial = build(R"({ "name": "Tutorial", "components": [ { "type": "Tutorial",
        "jumpMessage": "Tutorial.Jump", "capsuleMessage": "Tutorial.Capsule" } ] })")
                         ->getComponent<hivebreak::Tutorial>();
    tutorial->currentState = hivebreak::Tutorial::TutorialState::NONE;
    start();
    const float x0 = pos().x;
    input().pressKey(Key::Right);
    seconds(0.3f);
    EXPECT_NEAR(pos().x, x0, 0.5f) << "locked until the tutorial asks";
    EXPECT_FALSE(manager->canMove);

    // The right key is still held from above and is not pressed again: the change of state alone
    // must let the held key unlock moving and start the run, measured from the same x0.
    tutorial->currentState = hivebreak::Tutorial::TutorialState::MOVE;
    seconds(0.3f);
    EXPECT_TRUE(manager->canMove);
    EXPECT_GT(pos().x, x0 + 5.0f) << "moves in the frame that unlocks it";
    input().releaseKey(Key::Right);
    // Time for the tutorial to go on from MOVE to JUMP by itself. Jumping is tried only once that
    // state is confirmed.
    seconds(3.0f);
    ASSERT_EQ(tutorial->currentState, hivebreak::Tutorial::TutorialState::JUMP);
    tutorial->RemoveMessage(); // the player reads the instruction and play resumes
    tick();

    const float ground = pos().y;
    // One tap has to do both: lift the lock on jumping and carry out the jump.
    input().tapKey(Key::Space);
    seconds(0.2f);
    EXPECT_TRUE(manager->canJump);
    EXPECT_TRUE(manager->isWeaponWaitingPickup) << "asks for the first capsule";
    EXPECT_GT(pos().y, ground + 20.0f);
}

} // namespace
} // namespace hbtest

namespace {

// The on-screen buttons in the real mission scene, on screens that leave the arena a margin
// below or beside it, or none (16:9, where the arena fills the view).
class TouchButtonPlaces : public hbtest::GameFixture {};

TEST_F(TouchButtonPlaces, InAMarginWhenThereIsOneElseTranslucentOverTheFloorCorners) {
    // The viewport is given in fractions of the screen with y counted from the bottom. {0, 0.25,
    // 1, 0.75} leaves the lower quarter free; {0.125, 0.125, 0.75, 0.75} leaves an eighth on each
    // side, and there the buttons are expected beside the arena although there is room below too.
    struct Case {
        const char* screen;
        engine::Rect viewport;
        bool below, beside;
    };
    for (const Case& c : {Case{"16:9", {0, 0, 1, 1}, false, false}, Case{"margin below", {0, 0.25f, 1, 0.75f}, true, false},
                          Case{"margins beside", {0.125f, 0.125f, 0.75f, 0.75f}, false, true}}) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(app::MissionLauncher::start("Mayan/00"));
        seconds(1.0f);
        auto* camera = engine::render::Camera::main();
        ASSERT_NE(camera, nullptr);
        // Changed only after the mission is running, so the buttons have to follow the camera as
        // it is now. The mission is launched anew for each case, which is why camera and controls
        // are looked up again in each round.
        camera->viewport = c.viewport;
        // A tap away from the buttons reveals the panel; without it the alpha would say nothing
        // about the placing.
        engine::input::Input::instance().touchDown(3, {320, 200});
        tick();
        engine::input::Input::instance().touchUp(3);
        ticks(2);
        engine::SceneObject* controls = engine().find("Controllers");
        ASSERT_NE(controls, nullptr);
        const engine::Rect view = camera->pixelRect();
        const float alpha = controls->find("Panel")->getComponent<engine::ui::CanvasGroup>()->alpha;
        for (const char* b : {"Panel/Left", "Panel/Right", "Panel/Shoot", "Panel/Jump"}) {
            const engine::Rect r = controls->find(b)->getComponent<engine::ui::RectTransform>()->screenRect();
            // A button's top edge must not rise above the arena's lower edge, give or take half a
            // pixel.
            if (c.below) {
                EXPECT_LE(r.yMax(), view.y + 0.5f) << b << " below the arena";
            }
            if (c.beside) {
                // Either side will do, so the check does not fix which button goes left or right.
                EXPECT_TRUE(r.xMax() <= view.x + 0.5f || r.x >= view.xMax() - 0.5f) << b << " beside it";
            }
        }
        if (c.below || c.beside) {
            EXPECT_FLOAT_EQ(alpha, 1.0f);
        } else {
            EXPECT_LT(alpha, 0.6f) << "over the arena the walkers show through";
        }
        // Rules out a hidden panel, whose alpha of 0 would pass the check for translucency.
        EXPECT_GT(alpha, 0.0f);
    }
}

} // namespace
