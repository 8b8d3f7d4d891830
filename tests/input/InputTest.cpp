/*
 * Checks how input events become the state that a frame sees. Events are handed to the shared
 * Input object between ticks, and the tick turns them into held, pressed and released keys, touch
 * phases and positions, so each test acts, ticks and then reads. The last test feeds SDL events
 * through the same path and checks the change from window to screen coordinates.
 */
#include <SDL_events.h>

#include "EngineFixture.h"
#include "engine/input/Input.h"

namespace {

using engine::Vec2;
using namespace engine::input;

class InputTest : public hbtest::EngineFixture {
protected:
    Input& input() { return Input::instance(); }
};

TEST_F(InputTest, KeysAreHeldPressedAndReleasedPerFrame) {
    struct Step { const char* what; std::function<void(Input&)> act; bool held, pressed, released; };
    // The rows build on each other: each starts from the key state the row before it left.
    const Step steps[] = {
        {"nothing yet", [](Input&) {}, false, false, false},
        {"goes down", [](Input& i) { i.pressKey(Key::X); }, true, true, false},
        {"stays down", [](Input&) {}, true, false, false},
        {"comes up", [](Input& i) { i.releaseKey(Key::X); }, false, false, true},
        {"tapped between two frames", [](Input& i) { i.tapKey(Key::X); }, false, true, true},
        {"after the tap", [](Input&) {}, false, false, false},
    };
    for (const Step& s : steps) {
        s.act(input());
        tick();
        EXPECT_EQ(input().keyboard().held(Key::X), s.held) << s.what;
        EXPECT_EQ(input().keyboard().pressed(Key::X), s.pressed) << s.what;
        EXPECT_EQ(input().keyboard().released(Key::X), s.released) << s.what;
    }
}

TEST_F(InputTest, TwoFingersKeepTheirOwnPhases) {
    input().touchDown(1, {100, 50});
    tick();
    input().touchDown(2, {500, 60});
    input().touchMove(1, {110, 55});
    tick();
    ASSERT_EQ(input().touches().size(), 2u);
    EXPECT_EQ(input().touch(1)->phase, TouchPhase::Moved);
    // The movement since the last frame: from (100, 50) to (110, 55).
    EXPECT_EQ(input().touch(1)->delta, Vec2(10, 5));
    EXPECT_EQ(input().touch(2)->phase, TouchPhase::Began);
    input().touchUp(1);
    tick();
    EXPECT_EQ(input().touch(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input().touch(2)->phase, TouchPhase::Stationary);
    tick();
    EXPECT_EQ(input().touch(1), nullptr) << "an ended touch is gone the frame after";
    EXPECT_NE(input().touch(2), nullptr);
}

// A touch has a single phase per frame, so the end is put off by one frame; a key tapped this way
// shows both edges at once.
TEST_F(InputTest, AQuickTapShowsItsBeginningBeforeItsEnd) {
    input().touchDown(7, {20, 20});
    input().touchUp(7);
    tick();
    ASSERT_NE(input().touch(7), nullptr);
    EXPECT_EQ(input().touch(7)->phase, TouchPhase::Began);
    tick();
    EXPECT_EQ(input().touch(7)->phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheMouseActsAsOneTouchAndFocusLossLetsGo) {
    input().moveMouse({30, 40});
    input().pressMouse(MouseButton::Left);
    tick();
    ASSERT_NE(input().touch(kMouseTouchId), nullptr);
    EXPECT_EQ(input().touch(kMouseTouchId)->position, Vec2(30, 40));
    EXPECT_FALSE(input().touchScreenUsed());
    input().moveMouse({35, 40});
    input().pressKey(Key::Left);
    tick();
    EXPECT_EQ(input().touch(kMouseTouchId)->phase, TouchPhase::Moved);
    input().releaseEverything();
    tick();
    EXPECT_FALSE(input().keyboard().held(Key::Left));
    EXPECT_TRUE(input().keyboard().released(Key::Left));
    EXPECT_FALSE(input().mouse().held(MouseButton::Left));
    // Letting go by force cancels the touch instead of ending it, so it can be told from a finger
    // lifted on purpose.
    EXPECT_EQ(input().touch(kMouseTouchId)->phase, TouchPhase::Canceled);
}

TEST_F(InputTest, SdlEventsMapToTheReferenceView) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_SPACE;
    e.key.repeat = 1;
    input().handleEvent(e);
    tick();
    EXPECT_FALSE(input().keyboard().held(Key::Space)) << "key repeats are not presses";
    e.key.repeat = 0;
    input().handleEvent(e);
    tick();
    EXPECT_TRUE(input().keyboard().pressed(Key::Space));

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = 100;
    m.motion.y = 60;
    input().handleEvent(m);
    tick();
    // Without mappings x is kept and y is turned over in a height of 360: 360 - 60 = 300.
    EXPECT_EQ(input().mouse().position(), Vec2(100, 300)) << "window y runs down, screen y up";

    // The first mapping takes window pixels, the second a finger's position from 0 to 1. The mouse
    // at (100, 60) becomes (50, 360 - 30), and the finger at (0.5, 0.25) becomes (320, 0.75 *
    // 360).
    input().setMappings([](Vec2 p) { return Vec2{p.x / 2, 360 - p.y / 2}; },
                        [](Vec2 n) { return Vec2{n.x * 640, (1 - n.y) * 360}; });
    input().handleEvent(m);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    f.tfinger.fingerId = 3;
    input().handleEvent(f);
    tick();
    EXPECT_EQ(input().mouse().position(), Vec2(50, 330));
    // The mouse has moved but no button is down, so the finger is the only touch.
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].position, Vec2(320, 270));
    EXPECT_TRUE(input().touchScreenUsed());
}

} // namespace
