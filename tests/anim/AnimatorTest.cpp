/*
 * Runs the animator on scene objects and reads back what it drives, then checks that faulty
 * controller JSON is refused with the right place and reason. Each animator test builds its object
 * through animated(), chooses a state and moves time on with tick(), one step being 1/30 s. The
 * effects are read from the sprite, the transform, the calls AnimProbe recorded and the log's
 * warnings. The refusal cases skip all that and hand parsed JSON straight to the loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "render/CaseName.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/anim/AnimationControllerLoader.h"
#include "engine/anim/Animator.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Sprite.h"

namespace hbtest {

// Receives animation events by name.
class AnimProbe : public engine::Component {
public:
    // Animation events name their method as text, so a handler has to be registered here under the
    // name the controller uses.
    static void describe(engine::ClassBuilder<AnimProbe>& c) {
        c.method("StartAttackLogic", &AnimProbe::StartAttackLogic).method("DoShake", &AnimProbe::DoShake);
        c.method("IntroState", &AnimProbe::IntroState);
    }
    void StartAttackLogic() { ++attacks; }
    // Keeps every amount in order, so a test can check both how often the event fired and the
    // argument it carried.
    void DoShake(float amount) { shakes.push_back(amount); }
    void IntroState(std::string s) { intro = std::move(s); }
    int attacks = 0;
    std::vector<float> shakes;
    std::string intro;
};
HB_COMPONENT(AnimProbe);

} // namespace hbtest

namespace {

using engine::anim::Animator;
using engine::render::Sprite;

class Animation : public hbtest::EngineFixture {
protected:
    // The loaders go in before any test body runs, because the templates and controllers used
    // there name assets to load.
    Animation() { engine::render::RenderSetup::installLoaders(engine()); }

    // An object with a sprite, an animator on `controller` and an event probe.
    engine::SceneObject& animated(const std::string& controller) {
        // The raw string is split in two so that the controller's path can be put between its
        // quotes. The object made from it is called 'Actor(Clone)', the name the expected warnings
        // contain.
        auto t = templateFrom(R"({"name": "Actor", "components": [{"type": "Sprite"},
            {"type": "Animator", "controller": ")" + controller + R"("}, {"type": "AnimProbe"}]})");
        return engine().instantiate(*t);
    }
};

TEST_F(Animation, FrameStatesFollowTheSheetTimingAndLoop) {
    auto& o = animated("Animations/Test/Hero");
    auto* anim = o.getComponent<Animator>();
    auto* sprite = o.getComponent<Sprite>();
    EXPECT_EQ(anim->currentState(), "Hero_Idle"); // the default state, at once
    anim->play("Hero_Run");
    // The sprite's frame counts through the whole sheet, not from the start of a state, so each
    // expected value is an offset from the state's first frame.
    const int first = sprite->image->state("Run")->firstFrame;
    EXPECT_EQ(sprite->frame, first);
    ticks(2); // 0.067 s: frames last 0.0833 s
    EXPECT_EQ(sprite->frame, first);
    tick(); // 0.1 s
    EXPECT_EQ(sprite->frame, first + 1);
    EXPECT_NEAR(anim->stateTime(), 0.1f, 1e-4);
    // 14 ticks since play: 0.467 / 0.0833 is 5.6, so the sixth frame, offset 5, is showing. One
    // tick more makes 0.5 s, exactly six frames, and the offset returns to 0.
    ticks(11); // 0.467 s: the last of six frames
    EXPECT_EQ(sprite->frame, first + 5);
    tick(); // 0.5 s: round again
    EXPECT_EQ(sprite->frame, first);

    anim->play("Hero_Jump"); // does not loop: holds its last frame
    ticks(30);
    EXPECT_TRUE(anim->finished());
    EXPECT_EQ(sprite->frame, sprite->image->state("Jump")->firstFrame + 1);
}

TEST_F(Animation, PlayingThePlayingStateDoesNotRestartItAndAnotherStateStartsFromItsBeginning) {
    auto& o = animated("Animations/Test/Hero");
    auto* anim = o.getComponent<Animator>();
    anim->play("Hero_Run");
    // If play restarted the running state, its time would never get past one tick; the five ticks
    // have to add up to 0.167 s instead.
    for (int i = 0; i < 5; ++i) {
        anim->play("Hero_Run"); // as a controller does every frame
        tick();
    }
    EXPECT_NEAR(anim->stateTime(), 5.0f / 30.0f, 1e-4);
    anim->play("Hero_Idle");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    // Moves the time off zero, so that the zero read next can only come from restart.
    tick();
    anim->restart("Hero_Idle");
    EXPECT_EQ(anim->stateTime(), 0.0f);
    EXPECT_TRUE(o.getComponent<Animator>()->callMethod("play", std::string("Hero_Run")));
    EXPECT_TRUE(anim->isPlaying("Hero_Run"));
}

TEST_F(Animation, AnUnknownStateWarnsOnceAndChangesNothing) {
    auto& o = animated("Animations/Test/Hero");
    auto* anim = o.getComponent<Animator>();
    anim->play("Hero_Run");
    tick();
    for (int i = 0; i < 3; ++i) anim->play("Hero_Fly");
    EXPECT_EQ(log.count("Animator on 'Actor(Clone)' has no state 'Hero_Fly'", engine::LogLevel::Warning), 1);
    EXPECT_TRUE(anim->isPlaying("Hero_Run"));
    // The time is still above zero, so the refused calls did not restart the running state either.
    EXPECT_GT(anim->stateTime(), 0.0f);
}

TEST_F(Animation, EventsCallMethodsByNameAtTheirTimeOncePerLoop) {
    auto& o = animated("Animations/Test/Events");
    auto* probe = o.getComponent<hbtest::AnimProbe>();
    tick();
    EXPECT_EQ(probe->attacks, 1); // the event at 0 runs as the state starts
    ticks(4); // 0.167 s
    EXPECT_TRUE(probe->shakes.empty());
    ticks(2); // 0.233 s
    ASSERT_EQ(probe->shakes.size(), 1u);
    EXPECT_FLOAT_EQ(probe->shakes[0], 2.5f);
    ticks(9); // 0.533 s: the second loop began
    EXPECT_EQ(probe->attacks, 2);
    EXPECT_EQ(probe->shakes.size(), 1u);
    // 22 ticks in all, 0.733 s: the second loop has now passed the time of the shake as well.
    ticks(6);
    EXPECT_EQ(probe->shakes.size(), 2u);

    auto* anim = o.getComponent<Animator>();
    anim->play("Intro");
    ticks(4);
    EXPECT_EQ(probe->intro, "go");
    anim->play("Mute");
    ticks(20);
    EXPECT_EQ(log.count("Animation event 'NoOneListens' on 'Actor(Clone)' has no receiver", engine::LogLevel::Warning), 1);
}

TEST_F(Animation, PropertyTracksBlendBetweenKeysAndHoldTheLastOne) {
    auto& o = animated("Animations/Test/Events");
    auto* anim = o.getComponent<Animator>();
    auto* sprite = o.getComponent<Sprite>();
    anim->play("Slide");
    ticks(15); // half way
    EXPECT_NEAR(o.transform().localPosition().x, 15.0f, 1e-3);
    EXPECT_NEAR(o.transform().localPosition().y, -30.0f, 1e-3);
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3);
    EXPECT_FALSE(anim->finished());
    // 45 ticks in all, 1.5 s. Going on at the same rate x would reach 45, so 30 shows that the
    // last key is held.
    ticks(30);
    EXPECT_NEAR(o.transform().localPosition().x, 30.0f, 1e-3);
    EXPECT_NEAR(sprite->color.b, 0.0f, 1e-3);
    EXPECT_TRUE(anim->finished());
}

TEST_F(Animation, ASwitchedOffAnimatorHoldsWhereItIsAndASwitchedOffObjectStartsAgain) {
    auto& o = animated("Animations/Test/Hero");
    auto* anim = o.getComponent<Animator>();
    anim->play("Hero_Run");
    ticks(2);
    float held = anim->stateTime();
    anim->setEnabled(false);
    ticks(10);
    // Compared exactly, since a switched-off animator must add no time at all.
    EXPECT_EQ(anim->stateTime(), held);
    anim->setEnabled(true);
    tick();
    EXPECT_GT(anim->stateTime(), held);
    EXPECT_TRUE(anim->isPlaying("Hero_Run")); // switching back on does not reset the state

    o.setActive(false); // a pooled copy going back and taken again starts afresh
    o.setActive(true);
    // No tick comes between, so the default state has to be back as soon as the object is active
    // again.
    EXPECT_TRUE(anim->isPlaying("Hero_Idle"));
    EXPECT_EQ(anim->stateTime(), 0.0f);
}

// One faulty controller: the JSON text, the path at which the loader must place the error, and a
// piece of the reason it must give.
struct BadController {
    const char* name;
    const char* json;
    const char* where;
    const char* reason;
};
// GoogleTest finds this by argument lookup, so it stays in the namespace of BadController; without
// it a failing case would be printed as raw bytes.
void PrintTo(const BadController& c, std::ostream* os) { *os << c.name; }

// Builds on Animation for its installed loaders, as some cases name a sprite sheet that has to
// load before the fault can be found.
class BadControllers : public Animation, public ::testing::WithParamInterface<BadController> {};

TEST_P(BadControllers, AreRefusedWithThePlaceAndReason) {
    auto json = engine::parseJson(GetParam().json, "Bad.json");
    // The text itself must be valid JSON, so that the refusal comes from the controller's rules
    // and not from the parser.
    ASSERT_TRUE(json.ok());
    auto c = engine::anim::AnimationControllerLoader::read(json.value(), "Bad.json", engine().resources());
    ASSERT_FALSE(c.ok());
    EXPECT_EQ(c.error().file, "Bad.json");
    EXPECT_EQ(c.error().where, GetParam().where);
    // The place has to match in full, but the reason only has to contain the expected piece, so
    // the wording around it is free to change.
    EXPECT_NE(c.error().reason.find(GetParam().reason), std::string::npos) << c.error().reason;
}

// Paths count from 0 and point at the entry that breaks the rule: with keys at times 1 and 0 it is
// the second, keys/1, that is refused, and of two states named 'A' it is states/1.
INSTANTIATE_TEST_SUITE_P(
    Animation, BadControllers,
    ::testing::Values(
        BadController{"UnknownSheetState", R"({"sprite": "Sprites/Test/Hero", "states": [{"name": "A", "frames": "Fly"}]})", "/states/0/frames",
                      "the sheet has no state 'Fly'"},
        BadController{"FramesWithoutSheet", R"({"states": [{"name": "A", "frames": "Run"}]})", "/states/0/frames", "need a \"sprite\""},
        BadController{"UnknownProperty", R"({"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}]})",
                      "/states/0/tracks/0/property", "expected a property"},
        BadController{"ShortKey", R"({"states": [{"name": "A", "tracks": [{"property": "color", "keys": [[0, 1]]}]}]})",
                      "/states/0/tracks/0/keys/0", "numbers] for color"},
        BadController{"KeysOutOfOrder", R"({"states": [{"name": "A", "tracks": [{"property": "opacity", "keys": [[1, 1], [0, 0]]}]}]})",
                      "/states/0/tracks/0/keys/1", "keys go in order of time"},
        BadController{"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1", "a second state named 'A'"},
        BadController{"UnknownDefault", R"({"default": "B", "states": [{"name": "A"}]})", "/default", "no state named 'B'"},
        BadController{"EventWithoutMethod", R"({"states": [{"name": "A", "events": [{"time": 1}]}]})", "/states/0/events/0", "expected an event"},
        BadController{"MissingSheet", R"({"sprite": "Sprites/Test/Missing", "states": []})", "/sprite", "cannot load"},
        BadController{"UnknownKey", R"({"states": [], "speed": 2})", "/speed", "unknown key 'speed'"}),
    hbtest::CaseName());

} // namespace
