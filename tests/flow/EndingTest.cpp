/*
 * Steps walking characters and the ending scene frame by frame and checks where things stand and
 * when they happen. The walking tests build one character from a small template. The scene tests
 * load the ending in SetUp and reach it through the manager pointer kept there, which has to be
 * fetched again after a reload. The long test notes the first time of each event in one pass and
 * compares the times afterwards, when the scene is already gone.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "flow/AutoText.h"
#include "flow/CinematicCharacter.h"
#include "flow/EndingManagerScript.h"
#include "flow/Scenes.h"
#include "mission/ScreenFade.h"
#include "platform/Localizer.h"
#include "player/CameraFollow.h"

namespace {

using hivebreak::CinematicCharacter;
using hivebreak::EndingManagerScript;

constexpr float kFrame = 1.0f / 30.0f;

// One hero on its own, with the colonel's real art and states.
class CinematicCharacterTest : public hbtest::GameFixture {
protected:
    // Target and flag are set before any frame runs, so the first tick already walks. The hero
    // starts at depth 3, which lets a test see the walk bring it to 0.
    CinematicCharacter& hero(float x, int target) {
        auto t = templateFrom(R"({ "name": "Hero", "position": [0, 48, 3], "components": [
            { "type": "Sprite", "image": "Sprites/Characters/Colonel" },
            { "type": "Animator", "controller": "Animations/Characters/Colonel" },
            { "type": "CinematicCharacter", "name": "Colonel" } ] })");
        // The fixture shares ownership, so the template outlives this call until the next hero
        // replaces it.
        keep_ = t;
        engine::SceneObject& o = engine().instantiate(*t, {x, 48.0f, 3.0f}, {});
        auto* c = o.getComponent<CinematicCharacter>();
        c->MoveToPosition = target;
        c->moveToPositon = true;
        return *c;
    }
    std::shared_ptr<engine::Template> keep_;
};

// Two units a frame, whatever the frame time, ending on the integer target.
TEST_F(CinematicCharacterTest, WalksTwoUnitsAFrameAndStopsOnItsTarget) {
    // The frame count is the distance over two, rounded up, and at least one. From 0 to 9 the
    // fifth step would reach 10 and is held at 9; from 10 to -3 the 13 units take 7 frames.
    struct Case {
        float start;
        int target;
        float dt;
        int frames; // frames until it stops
    } cases[] = {
        {0.0f, 10, kFrame, 5},   {0.0f, 9, kFrame, 5},   {0.0f, 10, 0.25f, 5}, // frame time does not matter
        {10.0f, -3, kFrame, 7},  {5.0f, 5, kFrame, 1},                        // its own place: the first frame
        {10.6f, 10, kFrame, 1},  {10.6f, 11, kFrame, 1},                      // rounded down on arrival
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.start << " -> " << k.target << " at dt " << k.dt);
        CinematicCharacter& c = hero(k.start, k.target);
        tick(k.dt); // the first frame wakes it
        // Starts at one because the tick above has already moved the hero.
        int frames = 1;
        // The cap of 100 turns a hero that never stops into a failed count instead of an endless
        // loop.
        while (c.moveToPositon && frames < 100) {
            tick(k.dt);
            ++frames;
        }
        EXPECT_EQ(frames, k.frames);
        const engine::Vec3 p = c.transform().position();
        // Floor comes before the cast because a cast alone rounds toward zero: -2.5 would become
        // -2, while floor gives -3.
        EXPECT_EQ(static_cast<int>(std::floor(p.x)), k.target);
        EXPECT_FLOAT_EQ(p.y, 48.0f) << "height kept";
        EXPECT_FLOAT_EQ(p.z, 0.0f) << "walks at depth 0";
        c.object().remove();
        tick(k.dt);
    }
}

TEST_F(CinematicCharacterTest, RunsWhileWalkingAndIdlesOnceThere) {
    // Six units are three frames: the tick below and the two after it. The idle state is looked
    // for one frame after the flag drops.
    CinematicCharacter& c = hero(0.0f, 6);
    tick();
    EXPECT_TRUE(c.anim->isPlaying("Colonel_Run"));
    ticks(2);
    EXPECT_FALSE(c.moveToPositon);
    tick();
    EXPECT_TRUE(c.anim->isPlaying("Colonel_Idle"));
    EXPECT_FALSE(log.containsFragment("has no receiver")) << "the states' weapon-bob events find the hero";
}

// The real ending scene, frame by frame.
class EndingTest : public hbtest::GameFixture {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the manager
    // without a null check.
    void SetUp() override {
        ASSERT_TRUE(engine().scenes().loadSceneNow(hivebreak::Scenes::EndingScene).ok());
        auto found = engine().findComponents<EndingManagerScript>();
        ASSERT_EQ(found.size(), 1u);
        ending = found[0];
    }
    int scene() { return engine().activeScene().buildIndex(); }
    // Engine time, not time since the scene loaded. The timeline checks work because SetUp loads
    // the scene before any frame has been ticked.
    float now() { return static_cast<float>(engine().time().time()); }
    // Looked up on each call, as is the story line below. Both use the result at once, so they may
    // only be called while a scene with these objects is active.
    engine::render::Camera& camera() { return *engine::render::Camera::main(); }
    std::string line() { return engine().find("Story/Line")->getComponent<engine::ui::Text>()->text; }
    // The order matters: the first five walk in together and the loops up to 5 rely on that. The
    // scientist comes last because he enters later.
    std::vector<CinematicCharacter*> heroes() {
        return {ending->colonel.get(), ending->lillith.get(), ending->alien.get(),
                ending->commando.get(), ending->android.get(), ending->scientist.get()};
    }
    engine::audio::NullAudioDevice& device() {
        // The cast is unchecked and holds only while the audio system runs on the null device,
        // whose list of played clips the tests read.
        return static_cast<engine::audio::NullAudioDevice&>(engine::audio::AudioSystem::instance().device());
    }
    // Searches everything since the last clearPlayed, so a test clears the list first when it asks
    // about a later moment.
    bool played(const std::string& clip) {
        for (const auto& p : device().played())
            if (p.clip == clip) return true;
        return false;
    }

    EndingManagerScript* ending = nullptr;
};

// About 0.083 s.
constexpr float kSlack = 2.5f * kFrame; // a wait ends on the frame after it is over

TEST_F(EndingTest, PlaysEveryStepInOrderWithItsTimingsAndEndsOnTheCredits) {
    // The array of typed lines below has eight slots and is indexed by the number of lines begun,
    // so the count must be settled first.
    ASSERT_EQ(ending->texts.size(), 8u);
    const std::vector<std::string> keys = ending->texts; // the scene is gone by the end
    for (auto* h : heroes()) {
        ASSERT_NE(h, nullptr);
        EXPECT_LT(h->transform().position().x, 0.0f) << h->name << " comes in from off the left edge";
    }
    EXPECT_FLOAT_EQ(hivebreak::ScreenFade::alpha(), 1.0f) << "black at the start";

    // One pass through the scene, noting when each thing first happens.
    std::optional<float> faded, walkIn, scientistIn, black, colonelBack, colonelTurned, walkOff, credits;
    // Entry n is the time line n began, so the size is the number of lines begun so far.
    std::vector<float> lineAt;
    std::vector<std::string> typed(8);
    bool rumbled = false;
    float riseFrom = 0.0f, oneSecondLater = 0.0f;
    // If the credits never come the pass ends here, and the assertion after the loop fails on the
    // empty time.
    const float limit = 80.0f;
    while (now() < limit) {
        tick();
        // Tested before anything else in the frame: once the scene has changed, the manager,
        // heroes and story text used below are gone.
        if (scene() != hivebreak::Scenes::EndingScene) {
            credits = now();
            break;
        }
        const float t = now();
        if (!faded && hivebreak::ScreenFade::alpha() <= 0.0f) faded = t;
        if (!walkIn && ending->colonel->moveToPositon) {
            walkIn = t;
            for (int i = 0; i < 5; ++i) EXPECT_TRUE(heroes()[i]->moveToPositon) << "hero " << i;
        }
        if (!scientistIn && ending->scientist->moveToPositon) scientistIn = t;
        // A loop rather than a single test, so two lines beginning in one frame would both get an
        // entry and the checks on sizes 3 and 8 could not be jumped over.
        while (static_cast<int>(lineAt.size()) < ending->textIndex) {
            lineAt.push_back(t);
            // From here the list holds only later sounds, so finding "Ending" at the walk-off
            // proves that the song was started again.
            if (lineAt.size() == 8) device().clearPlayed();
            if (lineAt.size() == 3) {
                rumbled = played("Rumble");
                // By the quake the five stand where they were sent; the scientist has not moved.
                for (int i = 0; i < 5; ++i) {
                    EXPECT_FALSE(heroes()[i]->moveToPositon) << heroes()[i]->name;
                    EXPECT_EQ(static_cast<int>(std::floor(heroes()[i]->transform().position().x)),
                              heroes()[i]->MoveToPosition) << heroes()[i]->name;
                }
                EXPECT_LT(ending->scientist->transform().position().x, 0.0f);
            }
        }
        // Overwritten each frame, so the slot ends with the longest state of the line. Empty text
        // is skipped, or clearing the story would wipe the last one. The first test keeps the
        // index from wrapping below zero before any line has begun.
        if (!lineAt.empty() && !line().empty()) typed[lineAt.size() - 1] = line();
        if (!black && EndingManagerScript::isBlack(camera().backgroundColor)) black = t;
        const float sx = ending->colonel->transform().localScale().x;
        if (!colonelBack && sx == 1.0f) colonelBack = t;
        // Counts only after he has looked back, since a scale of -1 seen earlier is not the turn
        // being timed.
        if (colonelBack && !colonelTurned && sx == -1.0f) colonelTurned = t;
        // The new target is the sign that the walk-off has begun. The camera height is taken in
        // the same frame, as the start for the rise checks.
        if (!walkOff && ending->scientist->MoveToPosition == EndingManagerScript::kWalkOffX) {
            walkOff = t;
            riseFrom = camera().transform().position().y;
            EXPECT_FALSE(camera().object().getComponent<hivebreak::CameraFollow>()->enabled());
            EXPECT_EQ(line(), "") << "the story is cleared";
            ASSERT_NE(hivebreak::AudioManager::instance(), nullptr);
            EXPECT_EQ(hivebreak::AudioManager::instance()->currentMusicClip().path(), "Music/Ending");
            EXPECT_TRUE(played("Ending")) << "the song starts again from the top";
            for (auto* h : heroes()) {
                EXPECT_EQ(h->MoveToPosition, 640);
                EXPECT_TRUE(h->moveToPositon);
                EXPECT_FLOAT_EQ(h->transform().localScale().x, -1.0f) << h->name << " faces the way out";
            }
        }
        // Zero stands for "not taken yet". The small allowance is for rounding: thirty frames of
        // 1/30 s can add up to slightly under one second.
        if (walkOff && oneSecondLater == 0.0f && t >= *walkOff + 1.0f - 1e-3f) oneSecondLater = camera().transform().position().y;
    }

    // All times are read through the optionals below, and reading an empty one is undefined, so
    // the test stops here if any event is missing.
    ASSERT_TRUE(faded && walkIn && black && scientistIn && colonelBack && colonelTurned && walkOff && credits);
    ASSERT_EQ(lineAt.size(), 8u);
    // The timeline: fade 0-1 s, walk-in at 2 s, lines at 4, 9 and 14 s, then each after the last.
    EXPECT_NEAR(*faded, 1.0f, kSlack);
    EXPECT_NEAR(*walkIn, 2.0f, kSlack);
    EXPECT_NEAR(lineAt[0], 4.0f, kSlack);
    EXPECT_NEAR(lineAt[1], 9.0f, kSlack);
    EXPECT_NEAR(lineAt[2], 14.0f, kSlack);
    EXPECT_TRUE(rumbled) << "the quake's sound with line 2";
    EXPECT_GT(*black, lineAt[2] + 1.0f) << "the sky takes a while to go black";
    EXPECT_NEAR(lineAt[3], *black, kSlack) << "line 3 once the sky is black";
    EXPECT_NEAR(lineAt[4], lineAt[3] + 5.0f, kSlack);
    EXPECT_NEAR(*scientistIn, lineAt[4], kSlack) << "the scientist walks in with line 4";
    EXPECT_NEAR(*colonelBack, lineAt[4], kSlack) << "the colonel looks back at him";
    EXPECT_NEAR(lineAt[5], lineAt[4] + 4.0f, kSlack);
    EXPECT_NEAR(lineAt[6], lineAt[5] + 5.0f, kSlack);
    EXPECT_NEAR(*colonelTurned, lineAt[6], kSlack) << "the colonel turns with line 6";
    EXPECT_NEAR(lineAt[7], lineAt[6] + 5.0f, kSlack);
    EXPECT_NEAR(*walkOff, lineAt[7] + 5.0f, kSlack);
    // The camera rises 25 units a second and the credits come once it is at 490.
    EXPECT_NEAR(oneSecondLater - riseFrom, 25.0f, 1.0f);
    // The climb takes the remaining height over the speed: from 240 it would be 250 / 25 = 10 s.
    EXPECT_NEAR(*credits, *walkOff + (490.0f - riseFrom) / 25.0f, 2 * kFrame);
    // Each line is the localized text under its key, typed out in full before the next.
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(typed[n], platform::Localizer::instance().text(keys[n])) << "line " << n;
        // Searching backwards from position 0 can only match at the very start, so npos means the
        // line does not begin with the key's prefix.
        EXPECT_EQ(typed[n].rfind("Ending.Story", 0), std::string::npos) << "a text, not its key";
    }
}

// A sound still playing as the quake starts keeps the quake's own sound silent.
TEST_F(EndingTest, TheQuakeSoundWaitsForNoOtherSound) {
    // The third line is due at 14 s, so the explosion starts about three frames before it and is
    // still sounding when the quake begins.
    seconds(13.9f);
    auto* audio = hivebreak::AudioManager::instance();
    ASSERT_NE(audio, nullptr);
    auto blast = engine().resources().load<engine::audio::SoundClip>("Sounds/Effects/BigExplosion");
    ASSERT_TRUE(blast.ok());
    audio->PlaySound(hivebreak::AudioManager::Clip(blast.value(), "Sounds/Effects/BigExplosion"));
    device().clearPlayed();
    ASSERT_TRUE(audio->soundSource()->isPlayingAnything());
    while (ending->textIndex < 3) tick();
    EXPECT_FALSE(played("Rumble"));
}

// A camera already at or over the credits' height shows them at once.
TEST_F(EndingTest, TheCreditsComeAtOnceForACameraAlreadyHighEnough) {
    // The first height is exactly the limit, which must count as reached; the second is well past
    // it.
    for (float y : {490.0f, 700.0f}) {
        SCOPED_TRACE(y);
        // Each round needs a fresh scene because the one before ended on the credits. The manager
        // is looked up again since the old pointer went with its scene.
        ASSERT_TRUE(engine().scenes().loadSceneNow(hivebreak::Scenes::EndingScene).ok());
        ending = engine().findComponents<EndingManagerScript>()[0];
        tick();
        camera().transform().setPosition({320.0f, y, -10.0f});
        // Called by name to jump over the timeline. The credits object must be active when the
        // call returns, and the scene follows one frame later.
        ending->callMethod("WalkOff");
        EXPECT_TRUE(engine().find("Credits")->activeSelf());
        tick();
        EXPECT_EQ(scene(), hivebreak::Scenes::CreditsScene);
    }
}

// Nothing the player presses skips the ending or hurries it on.
TEST_F(EndingTest, NoKeyOrTapSkipsIt) {
    auto& input = engine::input::Input::instance();
    // One second after the first line and four before the second. The six frames of presses below
    // fit well inside that gap, so an index of 1 shows that none of them moved the story on.
    seconds(5.0f);
    for (int i = 0; i < 3; ++i) {
        input.pressKey(engine::input::Key::Escape);
        input.pressKey(engine::input::Key::Enter);
        input.pressMouse(engine::input::MouseButton::Left);
        tick();
        input.releaseKey(engine::input::Key::Escape);
        input.releaseKey(engine::input::Key::Enter);
        input.releaseMouse(engine::input::MouseButton::Left);
        tick();
    }
    EXPECT_EQ(scene(), hivebreak::Scenes::EndingScene);
    EXPECT_EQ(ending->textIndex, 1) << "still on the first line";
}

} // namespace
