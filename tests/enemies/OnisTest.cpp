/*
 * Checks the Onis enemy's walk, curl and roll cycle by ticking it in an arena and reading its
 * state machine, speed, animation and life after each frame. One test follows a full cycle from
 * the wall turn to the walk after the roll, another tries the reach of its attack and reuse after
 * deactivation, and a third checks the starting heading. Hits are sampled through a helper that
 * puts the life back, so damage can be probed on each frame without wearing the enemy down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EnemyArena.h"
#include "enemies/EnemyLife.h"
#include "enemies/OnisScript.h"
#include "engine/anim/Animator.h"

namespace {

using hivebreak::OnisScript;
using States = hivebreak::OnisScript::States;

class OnisTest : public hbtest::EnemyArena {
protected:
    // The heading is set after release, replacing the one it spawned with: 1 heads left and -1
    // heads right, the opposite of the sign of x velocity.
    engine::SceneObject& onis(engine::Vec3 at, float direction) {
        engine::SceneObject& o = *release("Prefabs/Enemies/Onis", at);
        script(o).face(direction);
        return o;
    }
    static OnisScript& script(engine::SceneObject& o) { return *o.getComponent<OnisScript>(); }
    static hivebreak::EnemyLife& life(engine::SceneObject& o) { return *o.getComponent<hivebreak::EnemyLife>(); }
    static platform::CharacterMover2D& mover(engine::SceneObject& o) { return *o.getComponent<platform::CharacterMover2D>(); }
    static std::string animation(engine::SceneObject& o) { return o.getComponent<engine::anim::Animator>()->currentState(); }
    // The life lost to one hit now.
    static float hitLoss(engine::SceneObject& o) {
        hivebreak::EnemyLife& l = life(o);
        const float before = l.lifePoints;
        l.takeDamage(1.0f, 1);
        const float lost = before - l.lifePoints;
        // Restoring the life lets the curl and roll loops call this every frame; otherwise the
        // losses would add up over the roll.
        l.lifePoints = before;
        return lost;
    }
};

// Uses release directly, since the onis helper would overwrite the heading under test. Six copies
// make a random start show: a fair coin would give the same side six times only once in 64.
TEST_F(OnisTest, ANewOnisHeadsLeftWithNoRandomStart) {
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject& o = *release("Prefabs/Enemies/Onis", {40.0f + 30.0f * i, kFloorTop + 8});
        EXPECT_EQ(script(o).direction, 1.0f);
        EXPECT_EQ(o.transform().localScale().x, 1.0f);
    }
}

// Heading right with the player behind it, it walks on to the wall; turned round there, the
// player is in front and in range: it curls up where it is (shots glance off), rolls at the
// player (open to shots), and walks again once the roll has taken it past them.
TEST_F(OnisTest, ItWalksPastAPlayerBehindItAndCurlsThenRollsAtOneInFront) {
    manager->isGamePlaying = true;
    player({130, kFloorTop + 10});
    engine::SceneObject& o = onis({190, kFloorTop + 8}, -1.0f);
    OnisScript& s = script(o);
    constexpr float kDt = 1.0f / 30.0f;

    // The direction turns positive only at the wall. The assertions inside leave the test on
    // failure, so the time limit also ends a loop that would otherwise spin forever.
    while (s.direction < 0.0f) {
        tick();
        ASSERT_EQ(s.machine.state(), States::Walk) << "attacked a player behind it";
        ASSERT_LE(mover(o).velocity.x, s.moveSpeed + 0.01f);
        ASSERT_LT(engine().time().time(), 8.0) << "never reached the wall";
    }
    EXPECT_EQ(animation(o), "OniscideaWalk");
    EXPECT_EQ(hitLoss(o), 1.0f) << "walking, it takes full damage";

    // The frame that turns it round still counts as walking; the curl starts on the next one.
    tick();
    ASSERT_EQ(s.machine.state(), States::Curl);
    EXPECT_TRUE(s.isPreparingAttack);
    int curled = 0;
    const float curledAt = o.transform().position().x;
    while (s.machine.state() == States::Curl) {
        EXPECT_EQ(hitLoss(o), 0.0f) << "curled up, a hit does nothing";
        EXPECT_EQ(animation(o), "OniscideaBall");
        ++curled;
        tick();
        ASSERT_LT(curled, 100);
    }
    // The count is in whole frames, so the match allows 2.5 of them, about 0.083 s.
    EXPECT_NEAR(curled * kDt, s.preparingTime, 2.5f * kDt);
    EXPECT_NEAR(o.transform().position().x, curledAt, 1.0f) << "it stands while curled";

    ASSERT_EQ(s.machine.state(), States::Roll);
    EXPECT_TRUE(s.isAttacking);
    int rolled = 0;
    float fastest = 0.0f;
    while (s.machine.state() == States::Roll) {
        EXPECT_EQ(hitLoss(o), 1.0f) << "rolling, it takes full damage";
        EXPECT_EQ(animation(o), "OniscideaBall");
        // It rolls left, where x velocity is negative, so the sign is flipped to compare speeds.
        fastest = std::max(fastest, -mover(o).velocity.x);
        ASSERT_LE(-mover(o).velocity.x, s.runSpeed + 0.01f);
        ++rolled;
        tick();
        ASSERT_LT(rolled, 200);
    }
    EXPECT_NEAR(rolled * kDt, s.attackingTime, 2.5f * kDt);
    EXPECT_GT(fastest, 0.6f * s.runSpeed) << "rolls toward runSpeed, far past its walk";
    EXPECT_LT(o.transform().position().x, 130.0f) << "rolled past the player";

    tick();
    EXPECT_EQ(s.machine.state(), States::Walk);
    EXPECT_FALSE(s.isPreparingAttack || s.isAttacking);
    EXPECT_EQ(animation(o), "OniscideaWalk");
    EXPECT_EQ(hitLoss(o), 1.0f);
    EXPECT_EQ(o.transform().localEulerZ(), 0.0f) << "back upright";
}

TEST_F(OnisTest, OutOfReachItOnlyWalksAndARecycledCopyComesBackUncurled) {
    manager->isGamePlaying = true;
    engine::SceneObject& p = player({60, kFloorTop + 10});
    struct Case { engine::Vec3 player; const char* why; };
    engine::SceneObject& o = onis({180, kFloorTop + 8}, 1.0f);
    // The first player stands about 120 ahead at the same height, the second about 30 ahead but 30
    // higher than the one that later triggers the curl at the same x, so each case fails on one
    // axis alone.
    for (Case c : {Case{{60, kFloorTop + 10}, "too far ahead"}, Case{{150, kFloorTop + 40}, "too far up"}}) {
        SCOPED_TRACE(c.why);
        p.transform().setPosition(c.player);
        ticks(5);
        EXPECT_EQ(script(o).machine.state(), States::Walk);
    }
    p.transform().setPosition({150, kFloorTop + 10});
    tick();
    EXPECT_EQ(script(o).machine.state(), States::Curl) << "in reach at last";

    // Sent back to its pool while curled, a copy comes out walking and open to shots.
    o.setActive(false);
    // No tick runs before the checks, so activation itself has to reset the state and the
    // protection.
    o.setActive(true);
    EXPECT_EQ(script(o).machine.state(), States::Walk);
    EXPECT_EQ(hitLoss(o), 1.0f);
}

} // namespace
