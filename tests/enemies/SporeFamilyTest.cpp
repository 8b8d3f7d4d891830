/*
 * Releases spores, the small walking bug and the pod launcher into a test arena, steps the game
 * one frame at a time and compares position, state and timers with values worked out from the
 * objects' own tuning fields. Copies come from templates through a pool, and a used copy can carry
 * its timer or target into its next life, so several tests set that state by hand or check that it
 * survives. Launches and blasts are noticed only by looking at which copies are active between
 * frames. Cases that share one test therefore put their copies away before the next case starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "EnemyArena.h"
#include "enemies/BeeGrenadeScript.h"
#include "enemies/LittleSpore.h"
#include "enemies/LittleSporeBug.h"
#include "enemies/SporeLaunching.h"
#include "enemies/SporeScript.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "progress/Settings.h"

namespace {

using hivebreak::LittleSporeBug;
using States = hivebreak::LittleSporeBug::States;
// Seconds in one tick, used to turn the per-second speeds and intervals of the scripts into
// per-frame amounts.
constexpr float kDt = 1.0f / 30.0f;

class SporeFamilyTest : public hbtest::EnemyArena {
protected:
    // Objects of a template's copies that are out now (name "<Template>(Clone)").
    std::vector<engine::SceneObject*> out(const std::string& name) {
        std::vector<engine::SceneObject*> found;
        engine().forEachObject([&](engine::SceneObject& o) {
            // Copies resting in the pool keep their name, so the active check is what separates
            // those in play from spares.
            if (o.name() == name + "(Clone)" && o.activeInHierarchy()) found.push_back(&o);
            return true;
        });
        return found;
    }
    // Counts only blasts still active at this moment, so it has to be read soon after the event it
    // checks.
    int blasts() { return static_cast<int>(out("EnemyExplosion").size()); }

    // A spore bug standing on the floor (or at `at`), heading `direction`.
    LittleSporeBug& bug(engine::Vec3 at, float direction) {
        LittleSporeBug& b = *release("Prefabs/Enemies/LittleSporeBug", at)->getComponent<LittleSporeBug>();
        // The sign runs against the x axis: 1 heads left and -1 heads right, which is why the
        // launch test expects a push of -direction and the ledge test walks to a right edge with
        // -1.
        b.face(direction);
        return b;
    }
    // A stand-in player that the spores can touch: a kinematic trigger box on the floor.
    engine::SceneObject& solidPlayer(float x) {
        auto stand = levelFrom(R"({ "name": "Player", "tag": "Player", "layer": "Player", "components": [
          { "type": "Rigidbody2D", "bodyType": "Kinematic" },
          { "type": "BoxCollider2D", "isTrigger": true, "size": [10, 20] }]})");
        // The box is 20 high and placed by its centre, so 10 above the floor top rests its lower
        // edge on the floor.
        return engine().instantiate(*stand, {x, kFloorTop + 10, 0}, {});
    }
    static engine::Vec3 at(const engine::Component& c) { return c.transform().position(); }
};

TEST_F(SporeFamilyTest, ALittleSporeRisesByAShrinkingStepEachFrameAndSlidesTowardThePlayer) {
    player({120, kFloorTop + 12});
    engine::SceneObject& o = *release("Prefabs/Projectiles/LittleSpore", {24, kFloorTop + 8});
    const auto& s = *o.getComponent<hivebreak::LittleSpore>();
    // The target is the player's position at release, taken before the first tick.
    EXPECT_EQ(s.dest, engine::Vec3(120, kFloorTop + 12, 0));
    EXPECT_EQ(s.velocityY, s.jumpImpulse);

    engine::Vec3 last = at(s);
    float step = s.jumpImpulse;
    bool fell = false;
    for (int frame = 1; frame <= 30 && o.activeInHierarchy(); ++frame) {
        tick();
        // The step is in pixels per frame and is not scaled by time; only its loss is. After n
        // frames it is jumpImpulse - n * gravity / 30.
        step -= s.gravity * kDt;
        const engine::Vec3 now = at(s);
        ASSERT_NEAR(now.y - last.y, step, 1e-3f) << "frame " << frame << ": a step per frame, slowed per second";
        // The slide is capped by the distance left, so the spore stops at the target's x instead
        // of passing it: with 0.1 px to go it moves 0.1, whatever its speed.
        ASSERT_NEAR(now.x - last.x, std::min(s.xAlignmentSpeed * kDt, 120.0f - last.x), 1e-3f) << "frame " << frame;
        fell = fell || now.y < last.y;
        last = now;
    }
    EXPECT_TRUE(fell) << "the hop peaks and comes down";

    // Back in its pool: the next flight with no player about keeps this flight's target.
    engine().findWithTag("Player")->remove();
    // The player is removed first so that the next release finds none. The 120 expected below is
    // left over from the first flight, so the check depends on the pool handing out this same copy
    // again.
    o.getComponent<hivebreak::BeeGrenadeScript>()->killIt();
    ticks(2);
    engine::SceneObject& again = *release("Prefabs/Projectiles/LittleSpore", {30, kFloorTop + 8});
    EXPECT_EQ(again.getComponent<hivebreak::LittleSpore>()->dest.x, 120.0f);
    tick();
    EXPECT_GT(again.transform().position().x, 30.0f);
}

TEST_F(SporeFamilyTest, ALittleSporeBurstsWhereItLands) {
    engine::SceneObject& o = *release("Prefabs/Projectiles/LittleSpore", {40, kFloorTop + 8});
    for (int i = 0; i < 60 && o.activeInHierarchy(); ++i) tick();
    EXPECT_FALSE(o.activeInHierarchy()) << "came down on the floor";
    EXPECT_GE(blasts(), 1);
}

TEST_F(SporeFamilyTest, TheBugSpitsItsSporeTheWayItFaces) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(testing::Message() << "direction " << direction);
        LittleSporeBug& b = bug({100, kFloorTop + 5}, direction);
        // Kept as a list and not just a count, so that the new spore can be picked out by its
        // address.
        const auto before = out("LittleSpore");
        b.SporeLaunch();
        auto after = out("LittleSpore");
        ASSERT_EQ(after.size(), before.size() + 1);
        engine::SceneObject* spore = nullptr;
        for (auto* s : after)
            if (std::find(before.begin(), before.end(), s) == before.end()) spore = s;
        ASSERT_TRUE(spore);
        // No tick has run since the launch, so place and velocity are exactly what the launch set.
        EXPECT_EQ(spore->transform().position(), at(b)) << "leaves from the bug";
        const float push = spore->getComponent<hivebreak::BeeGrenadeScript>()->impulseX;
        EXPECT_FLOAT_EQ(spore->getComponent<engine::physics::Rigidbody2D>()->velocity().x, -direction * push);
        // Bug and spore both go back before the other direction is tried, so nothing from this
        // pass is in play during the next.
        b.object().setActive(false);
        spore->getComponent<hivebreak::BeeGrenadeScript>()->killIt();
    }
}

// Walking and spitting take turns on one clock: each phase lasts stateInterval, the bug
// stands while it spits (twice, from the attack animation), and a copy back from its pool
// goes on with the time its last life had used.
TEST_F(SporeFamilyTest, TheBugWalksThenStandsToSpitOnOneSharedTimer) {
    manager->isGamePlaying = true;
    player({200, kFloorTop + 12});
    LittleSporeBug& b = bug({100, kFloorTop + 5}, 1.0f);
    auto* anim = b.getComponent<engine::anim::Animator>();
    // Adding a half rounds to the nearest frame. An interval of 2 s should give 60, but a quotient
    // of 59.9999 would be cut to 59 without it.
    const int phase = static_cast<int>(b.stateInterval / kDt + 0.5f);
    ticks(3);
    ASSERT_TRUE(b.getComponent<platform::CharacterMover2D>()->isGrounded());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const float start = at(b).x;
        while (b.machine.state() == States::Walking) {
            ASSERT_EQ(anim->currentState(), "SporeBugLauncher");
            tick();
            // Ends the test instead of looping for good if the walk never gives way to the attack.
            ASSERT_LT(engine().time().time(), 20.0) << "never stopped walking";
        }
        EXPECT_NE(at(b).x, start) << "walked";
        const float standing = at(b).x;
        int frames = 0; // frames that ended in the attacking phase
        while (b.machine.state() == States::Attacking) {
            ASSERT_EQ(anim->currentState(), "SporeBugLauncherAttack");
            ASSERT_FLOAT_EQ(at(b).x, standing) << "moved while spitting";
            ++frames;
            // The same kind of guard for the standing phase, with two frames of slack for where
            // the change falls within a tick.
            ASSERT_LE(frames, phase + 2);
            tick();
        }
        EXPECT_NEAR(frames, phase, 2) << "as long as the walk";
        EXPECT_LT(b.stateTime, 2.0f * kDt) << "the timer starts again for each phase";
    }

    // Pulled back half-way through a walk, the copy walks only the rest of it next time.
    ticks(phase / 2);
    ASSERT_EQ(b.machine.state(), States::Walking);
    const float used = b.stateTime;
    b.object().setActive(false);
    b.object().setActive(true);
    // No tick runs between switching off and on, so the extra frame on the timer comes from the
    // switching on itself.
    EXPECT_NEAR(b.stateTime, used + kDt, 1e-4f);
    int walked = 0;
    while (b.machine.state() == States::Walking && walked < phase) {
        tick();
        ++walked;
    }
    // Integer division leaves the larger half for an odd phase: of 61 frames, 30 were walked
    // before the copy was pulled back and 31 remain.
    EXPECT_NEAR(walked, phase - phase / 2, 2);
}

TEST_F(SporeFamilyTest, EachStandSpitsTwoSporesAtTheBurstOfTheSac) {
    LittleSporeBug& b = bug({100, kFloorTop + 5}, 1.0f);
    ticks(2);
    // Moves the shared clock to its end so that the test need not sit through a whole walk.
    b.stateTime = b.stateInterval; // the walk is over at the next step
    int launched = 0;
    const std::size_t before = out("LittleSpore").size();
    std::size_t seen = before;
    while (b.machine.state() != States::Attacking) tick();
    while (b.machine.state() == States::Attacking) {
        tick();
        const std::size_t now = out("LittleSpore").size();
        // Rises are counted, not the final number, because a spore may burst before the next one
        // leaves: counts of 1, 0, 1 still make two launches.
        if (now > seen) {
            ++launched;
            EXPECT_EQ(b.getComponent<engine::anim::Animator>()->currentState(), "SporeBugLauncherAttack");
        }
        seen = now;
    }
    EXPECT_EQ(launched, 2);
}

TEST_F(SporeFamilyTest, TheBugTurnsBackAtALedgeAndAtAWall) {
    struct Case { const char* where; engine::Vec3 from; float heading; float bound; };
    for (Case c : {Case{"the platform's right edge", {kPlatformRight - 20, kPlatformTop + 5, 0}, -1.0f, kPlatformRight},
                   Case{"the arena's left wall", {30, kFloorTop + 5, 0}, 1.0f, 12.0f}}) {
        SCOPED_TRACE(c.where);
        LittleSporeBug& b = bug(c.from, c.heading);
        // A pooled copy keeps the time it has used, so the second case could otherwise begin late
        // in a walk and stop to spit within the 45 frames.
        b.stateTime = 0.0f;
        for (int i = 0; i < 45; ++i) tick(); // 1.5 s of walking: it gets there and back
        EXPECT_EQ(b.machine.state(), States::Walking);
        EXPECT_EQ(b.direction, -c.heading) << "turned";
        EXPECT_EQ(b.transform().localScale().x, -c.heading) << "and faces the new way";
        // A heading below zero marks the ledge case. There the height is checked too, since a bug
        // that fell off could still be left of the edge.
        if (c.heading < 0.0f) {
            EXPECT_LT(at(b).x, c.bound) << "never walked off";
            EXPECT_NEAR(at(b).y, c.from.y, 1.0f) << "still on the platform";
        } else {
            EXPECT_GT(at(b).x, c.bound + 10.0f) << "walked away from it";
        }
        b.object().setActive(false);
    }
}

TEST_F(SporeFamilyTest, ASporeEndsOnThePlayerAtOnceWithAShakeAndNoBlast) {
    hivebreak::Settings::setScreenshakePref(1);
    ASSERT_TRUE(spawn("Prefabs/Mission/MainCamera"));
    // Lets the camera take its place before its rest position is read.
    tick();
    engine::SceneObject* camera = engine().findWithTag("MainCamera");
    const engine::Vec3 rest = camera->transform().position();
    solidPlayer(100);
    // Starts 20 px above the top of the player's box and drops onto it.
    engine::SceneObject& s = *release("Prefabs/Projectiles/Spore", {100, kFloorTop + 40});
    int frames = 0;
    while (s.activeInHierarchy() && frames < 30) {
        tick();
        ++frames;
    }
    EXPECT_LT(frames, 30) << "ended on the player, long before its life ran out";
    EXPECT_EQ(blasts(), 0);
    // The shake is looked for one frame after the spore has ended.
    tick();
    EXPECT_NE(camera->transform().position(), rest) << "the camera shook";
}

TEST_F(SporeFamilyTest, ASporeLeftAloneLiesUntilItsRandomLifeRunsOut) {
    std::vector<engine::SceneObject*> spores;
    for (float x : {30.0f, 60.0f, 90.0f, 180.0f, 210.0f})
        spores.push_back(release("Prefabs/Projectiles/Spore", {x, kFloorTop + 20}));
    // Used as a range: x is the shortest life and y the longest.
    const engine::Vec2 life = spores[0]->getComponent<hivebreak::SporeScript>()->timeToLive;
    // A value of -1 means still in play. A spore that never ends keeps it and fails the lower
    // bound further down.
    std::vector<float> ends(spores.size(), -1.0f);
    const double start = engine().time().time();
    // Runs half a second past the longest life, so a late ending is recorded and then fails its
    // bound instead of being cut off.
    while (engine().time().time() - start < life.y + 0.5) {
        tick();
        for (std::size_t i = 0; i < spores.size(); ++i)
            if (ends[i] < 0.0f && !spores[i]->activeInHierarchy())
                ends[i] = static_cast<float>(engine().time().time() - start);
        if (engine().time().time() - start < life.x - kDt) {
            for (auto* s : spores) ASSERT_TRUE(s->activeInHierarchy()) << "ended before its shortest life";
        }
    }
    for (float end : ends) {
        EXPECT_GE(end, life.x - kDt);
        EXPECT_LE(end, life.y + kDt);
    }
    EXPECT_GT(*std::max_element(ends.begin(), ends.end()) - *std::min_element(ends.begin(), ends.end()), 0.1f)
        << "each draws its own life";
    EXPECT_EQ(blasts(), 0);
    // The spore is back in its pool by now, but its transform still holds the place where it lay.
    EXPECT_LT(spores[0]->transform().position().y, kFloorTop + 8) << "it lay on the floor";
}

TEST_F(SporeFamilyTest, AWonMissionTakesSporesBackWithoutAShake) {
    hivebreak::Settings::setScreenshakePref(1);
    ASSERT_TRUE(spawn("Prefabs/Mission/MainCamera"));
    engine::SceneObject& s = *release("Prefabs/Projectiles/Spore", {100, kFloorTop + 20});
    // The rest position is read only after this second, so that settling is not mistaken for a
    // shake.
    seconds(1.0f);
    const engine::Vec3 rest = engine().findWithTag("MainCamera")->transform().position();
    manager->isGameDone = true; // won: done and not failed
    tick();
    EXPECT_FALSE(s.activeInHierarchy());
    // Waits the same extra frame as the shake test, so that a shake would have had time to show.
    tick();
    EXPECT_EQ(engine().findWithTag("MainCamera")->transform().position(), rest);
}

// The pod settles on the floor and throws a spore every 2 s (the first 2 s after it comes
// out), up and sideways so that it comes down at the player's x, or as far as its sideways
// speed allows. The pod stands right of the platform, so the arcs fly clear of it.
TEST_F(SporeFamilyTest, ALauncherThrowsASporeEveryTwoSecondsToComeDownWhereThePlayerStands) {
    struct Case { float playerX; float maxSide; float landsAt; };
    // The third case is limited by speed: 25 px covered at 20 px/s means about 1.25 s in the air.
    // The first needs 50 px in that time, about 40 px/s, which is within its limit of 80.
    for (Case c : {Case{150.0f, 80.0f, 150.0f}, Case{225.0f, 80.0f, 225.0f}, Case{150.0f, 20.0f, 175.0f}}) {
        SCOPED_TRACE(testing::Message() << "player at " << c.playerX << ", side speed " << c.maxSide);
        engine::SceneObject& p = player({c.playerX, kFloorTop + 12});
        engine::SceneObject& pod = *release("Prefabs/Enemies/SporeLauncher", {200, kFloorTop + 30});
        auto& launcher = *pod.getComponent<hivebreak::SporeLaunching>();
        launcher.maxSideSpeed = c.maxSide;
        const double start = engine().time().time();
        ticks(10);
        EXPECT_NEAR(pod.transform().position().y, kFloorTop + 9, 0.6f) << "sits on the floor";

        std::vector<double> throws;
        // Spores are told apart by address, so a copy thrown a second time within one case would
        // not count as a new throw.
        std::vector<engine::SceneObject*> seen = out("Spore");
        engine::SceneObject* first = nullptr;
        float startY = 0.0f;
        float landX = -1.0f;
        // Long enough for the throws at 2 s and 4 s, and over well before one at 6 s.
        while (engine().time().time() - start < 4.2) {
            tick();
            for (engine::SceneObject* s : out("Spore")) {
                if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
                seen.push_back(s);
                throws.push_back(engine().time().time() - start);
                if (first) continue;
                first = s;
                startY = s->transform().position().y;
                EXPECT_NEAR(startY, pod.transform().position().y + launcher.throwHeight, 0.5f) << "from its crown";
                EXPECT_GT(s->getComponent<engine::physics::Rigidbody2D>()->velocity().y, 0.0f) << "thrown up";
            }
            if (first && landX < 0.0f) {
                const auto* body = first->getComponent<engine::physics::Rigidbody2D>();
                // Height alone would already hold in the frame of the throw, where y equals
                // startY. Requiring downward speed makes it wait for the return.
                if (body->velocity().y < 0.0f && first->transform().position().y <= startY)
                    landX = first->transform().position().x;
            }
        }
        ASSERT_EQ(throws.size(), 2u);
        EXPECT_NEAR(throws[0], 2.0, 1.5 * kDt);
        EXPECT_NEAR(throws[1], 4.0, 1.5 * kDt);
        EXPECT_NEAR(landX, c.landsAt, 6.0f) << "where the first came back down to its own height";
        EXPECT_EQ(pod.getComponent<engine::anim::Animator>()->currentState(), "SporePod");

        pod.setActive(false);
        // The list is a separate copy, so ending spores does not disturb the loop. Pod, spores and
        // player all go, leaving the next case a single player and no old throws.
        for (auto* s : out("Spore")) s->getComponent<hivebreak::SporeScript>()->killIt();
        p.remove();
        tick();
    }
}

} // namespace
