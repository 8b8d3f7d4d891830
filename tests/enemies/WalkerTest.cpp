/*
 * Runs enemies from their prefabs in a small arena and judges how they walk, turn, leap and attack
 * by position, velocity, direction and animator state after a number of ticks. walker() places an
 * enemy and sets its heading, since a spawn may head either way; direction +1 means left, so it
 * has the opposite sign to the horizontal velocity. The hunting tests depend on order:
 * isGamePlaying and the player have to be there before the enemy is released, or it does not
 * attack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyArena.h"
#include "enemies/FloorProbeWalker.h"
#include "enemies/RedWormScript.h"
#include "enemies/ScorpionScript.h"
#include "enemies/SpiderScript.h"
#include "enemies/WalkerScript.h"
#include "enemies/WormScript.h"
#include "engine/anim/Animator.h"

namespace {

using hivebreak::WalkerScript;

class WalkerTest : public hbtest::EnemyArena {
protected:
    // A walker of `path` at `at`, heading `direction` (+1 left, -1 right).
    engine::SceneObject& walker(const std::string& path, engine::Vec3 at, float direction) {
        engine::SceneObject& w = *release(path, at);
        w.getComponent<WalkerScript>()->face(direction);
        return w;
    }
    static WalkerScript& script(engine::SceneObject& w) { return *w.getComponent<WalkerScript>(); }
    static platform::CharacterMover2D& mover(engine::SceneObject& w) { return *w.getComponent<platform::CharacterMover2D>(); }
    static float x(engine::SceneObject& w) { return w.transform().position().x; }
    static float y(engine::SceneObject& w) { return w.transform().position().y; }
};

TEST(WalkerJump, TakeOffSpeedReachesTheJumpHeight) {
    // The speed is sqrt(2 * height * |gravity|): 2 * 2 * 25 = 100, whose root is 10.
    EXPECT_FLOAT_EQ(WalkerScript::jumpSpeed(2.0f, -25.0f), 10.0f);
    EXPECT_FLOAT_EQ(WalkerScript::jumpSpeed(24.0f, -900.0f), std::sqrt(2.0f * 24.0f * 900.0f));
    EXPECT_FLOAT_EQ(WalkerScript::jumpSpeed(0.0f, -900.0f), 0.0f);
}

TEST_F(WalkerTest, EverySpawnFacesTheWayItHeads) {
    int left = 0;
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject& f = *release("Prefabs/Enemies/Flea", {120, 20});
        // The scale's x carries the same sign as direction, so the art is mirrored together with
        // the heading.
        EXPECT_EQ(f.transform().localScale().x, script(f).direction);
        left += script(f).direction > 0.0f ? 1 : 0;
        f.setActive(false);
    }
    // Of 20 spawns, 4 to 16 must head left, which tolerates an uneven split but not a fixed
    // heading.
    EXPECT_GT(left, 3);
    EXPECT_LT(left, 17);
}

TEST_F(WalkerTest, AFleaInTheAirKeepsPushingAgainstAWallAndTurnsOnceItLands) {
    engine::SceneObject& f = walker("Prefabs/Enemies/Flea", {22, 100}, 1.0f);
    // Pushed left at once, so that the flea meets the wall before it has fallen to the floor.
    mover(f).velocity = {-95, 0, 0};
    bool pushedInTheAir = false;
    for (int i = 0; i < 30 && !mover(f).isGrounded(); ++i) {
        tick();
        if (mover(f).wallHitLeft() && !mover(f).isGrounded()) {
            pushedInTheAir = true;
            EXPECT_EQ(script(f).direction, 1.0f) << "turned in mid-air";
        }
    }
    EXPECT_TRUE(pushedInTheAir);
    ticks(3);
    EXPECT_EQ(script(f).direction, -1.0f);
    EXPECT_EQ(f.transform().localScale().x, -1.0f);
    seconds(1.0f);
    EXPECT_GT(x(f), 25.0f) << "walks away from the wall";
}

TEST_F(WalkerTest, AWormLeapsOffThePlatformEdgeAndARedWormTurnsBack) {
    engine::SceneObject& worm = walker("Prefabs/Enemies/Worm", {150, kPlatformTop + 5}, -1.0f);
    engine::SceneObject& red = walker("Prefabs/Enemies/RedWorm", {150, kPlatformTop + 5}, -1.0f);
    float highest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        tick();
        // A leap rises and then falls, so the peak is kept rather than the last height.
        highest = std::max(highest, y(worm));
    }
    EXPECT_GT(highest, kPlatformTop + 20.0f) << "leaps up";
    EXPECT_GT(x(worm), kPlatformRight + 10.0f) << "and forward";
    seconds(1.0f);
    EXPECT_LT(y(worm), kPlatformTop) << "down to the floor below";

    EXPECT_EQ(script(red).direction, 1.0f);
    EXPECT_NEAR(y(red), kPlatformTop + 3.5f, 1.0f) << "still on the platform";
    EXPECT_LT(x(red), kPlatformRight);
}

// The worms' art is drawn larger than the body they walk on; the floor probe still starts at the
// body's front edge (8 px ahead), so they leap and turn where they always did.
TEST_F(WalkerTest, TheWormsProbeTheFloorFromTheirBodysFrontEdgeNotTheArts) {
    for (const char* path : {"Prefabs/Enemies/Worm", "Prefabs/Enemies/RedWorm"}) {
        SCOPED_TRACE(path);
        // Heading right, the front edge is at kPlatformRight - 8.5 + 8, half a pixel over the
        // platform; the second walker's is half a pixel past it.
        engine::SceneObject& inside = walker(path, {kPlatformRight - 8.5f, kPlatformTop + 5}, -1.0f);
        engine::SceneObject& over = walker(path, {kPlatformRight - 7.5f, kPlatformTop + 5}, -1.0f);
        for (engine::SceneObject* w : {&inside, &over}) script(*w).runSpeed = 0.0f; // stand still
        ticks(2);
        EXPECT_TRUE(inside.getComponent<hivebreak::FloorProbeWalker>()->floorCheck) << "front edge half a pixel in";
        EXPECT_FALSE(over.getComponent<hivebreak::FloorProbeWalker>()->floorCheck) << "front edge half a pixel out";
        // Clears the spot before the next prefab's pair is placed at the same two positions.
        inside.setActive(false);
        over.setActive(false);
    }
}

TEST_F(WalkerTest, AScorpionChargesOnlyAtAPlayerInFront) {
    manager->isGamePlaying = true;
    player({100, kFloorTop + 12});
    engine::SceneObject& s = walker("Prefabs/Enemies/Scorpion", {40, kFloorTop + 8}, 1.0f);
    const float walk = script(s).runSpeed;
    // Heading left with the player behind it: it walks on to the wall without charging.
    while (script(s).direction > 0.0f) {
        tick();
        ASSERT_LE(std::abs(mover(s).velocity.x), walk + 0.5f) << "charged at a player behind it";
        // ASSERT leaves the test, so a scorpion that never turned cannot keep this loop running
        // for good.
        ASSERT_LT(engine().time().time(), 5.0) << "never reached the wall";
    }
    // Turned round by the wall, the player is in front: the charge.
    seconds(0.5f);
    EXPECT_GT(mover(s).velocity.x, 2.0f * walk);
    EXPECT_EQ(s.getComponent<engine::anim::Animator>()->currentState(), "ScorpionAttack");
    EXPECT_EQ(script(s).direction, -1.0f);
}

TEST_F(WalkerTest, ASpiderHopsAfterThePlayerFacingThemAndWalksOnWhenTheyLeave) {
    manager->isGamePlaying = true;
    engine::SceneObject& p = player({80, kFloorTop + 12});
    // Released heading right, away from the player at 80, so facing the player takes a turn.
    engine::SceneObject& s = walker("Prefabs/Enemies/Spider", {150, kFloorTop + 6}, -1.0f);
    int takeOffs = 0;
    bool wasGrounded = false;
    for (int i = 0; i < 60; ++i) {
        tick();
        const bool grounded = mover(s).isGrounded();
        // Counts the change from grounded to airborne, so one hop adds one however many ticks it
        // lasts.
        if (wasGrounded && !grounded) ++takeOffs;
        wasGrounded = grounded;
        // Checked only while the spider is on the player's right; once a hop carries it past, the
        // expected heading would be the other one.
        if (x(s) > x(p)) {
            EXPECT_EQ(script(s).direction, 1.0f) << "faces the player";
        }
    }
    EXPECT_GE(takeOffs, 2) << "hops again at every landing";
    EXPECT_LT(x(s), 130.0f) << "closes in";
    EXPECT_EQ(s.getComponent<engine::anim::Animator>()->currentState(), "SpiderJump");

    const float facing = script(s).direction;
    p.transform().setPosition({p.transform().position().x, 300.0f});
    seconds(1.0f);
    EXPECT_TRUE(mover(s).isGrounded());
    EXPECT_EQ(s.getComponent<engine::anim::Animator>()->currentState(), "Spider");
    // A spider touching a wall may just have turned, so its heading is compared only away from
    // walls.
    if (!mover(s).wallHitLeft() && !mover(s).wallHitRight()) {
        EXPECT_EQ(script(s).direction, facing);
        // Left is direction +1 but negative velocity, so walking the way it faces makes the
        // product negative.
        EXPECT_LT(mover(s).velocity.x * facing, 0.0f) << "walks the way it faced";
    }
}

TEST_F(WalkerTest, HuntersMadeBeforeThePlayStartsNeverAttack) {
    engine::SceneObject& spider = walker("Prefabs/Enemies/Spider", {150, kFloorTop + 6}, 1.0f);
    engine::SceneObject& scorpion = walker("Prefabs/Enemies/Scorpion", {120, kFloorTop + 8}, 1.0f);
    // Set after both enemies were released; the other hunting tests set it before, and that order
    // is what is tested here.
    manager->isGamePlaying = true;
    player({100, kFloorTop + 12});
    ticks(3);
    // Three ticks let the spider settle, so this is its resting height and a hop shows as a change
    // of more than 0.01.
    const float ground = y(spider);
    for (int i = 0; i < 30; ++i) {
        tick();
        ASSERT_NEAR(y(spider), ground, 0.01f) << "the spider hopped";
        ASSERT_LE(std::abs(mover(scorpion).velocity.x), script(scorpion).runSpeed + 0.5f) << "the scorpion charged";
    }
    // Back in the pool and out again, they still do not know the player.
    spider.setActive(false);
    spider.setActive(true);
    // Waking again does not look the player up anew, although the play is now running and a player
    // exists.
    EXPECT_FALSE(spider.getComponent<hivebreak::SpiderScript>()->player);
}

} // namespace
