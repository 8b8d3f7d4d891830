/*
 * Runs real grenades in the walled arena and checks what ends them: age, contact, or a won
 * mission. Every test takes its bombs from the pool through bomb(), advances the engine by hand,
 * then asks out() whether a bomb is still in play; two of them also ask blasts() whether it
 * exploded or simply vanished. Settings such as gravity, wall contact and pushes are applied after
 * the release and before the next tick.
 */
#include "EnemyArena.h"
#include "enemies/BeeGrenadeScript.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using hivebreak::BeeGrenadeScript;

// Bombs in the small arena; a bomb out in open air is held still by switching its gravity off.
class BeeGrenadeTest : public hbtest::EnemyArena {
protected:
    BeeGrenadeScript& bomb(engine::Vec3 at, bool floating) {
        engine::SceneObject* o = release("Prefabs/Projectiles/BeeGrenade", at);
        auto* body = o->getComponent<engine::physics::Rigidbody2D>();
        if (floating) {
            body->setGravityScale(0.0f);
            // Switching gravity off stops further acceleration only; any speed left from the
            // release would still carry the bomb away.
            body->setVelocity({});
        }
        return *o->getComponent<BeeGrenadeScript>();
    }
    int blasts() {
        int n = 0;
        engine().forEachObject([&](engine::SceneObject& o) {
            // Explosions come from a pool and are switched off when spent, so the active check
            // keeps old ones out of the count.
            n += o.name().rfind("EnemyExplosion(", 0) == 0 && o.activeInHierarchy() ? 1 : 0;
            return true;
        });
        return n;
    }
    static bool out(const BeeGrenadeScript& b) { return b.object().activeInHierarchy(); }
};

TEST_F(BeeGrenadeTest, ABombTouchingNothingPulsesInTheLastFifthThenBlowsOnTime) {
    BeeGrenadeScript& b = bomb({120, 50}, true);
    const int frames = static_cast<int>(b.timeToLive * 30.0f + 0.5f); // 1/30 s frames
    const int pulseFrom = static_cast<int>(0.8f * b.timeToLive * 30.0f + 0.5f);
    // With a life of 3 s, for example, frames is 90 and pulseFrom 72: the bomb is quiet after 70
    // ticks, pulsing after 73, still out after 88 and gone after 91. The margins of a frame or two
    // absorb rounding.
    ticks(pulseFrom - 2);
    EXPECT_FALSE(b.detonate);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    ticks(3);
    ASSERT_TRUE(b.detonate);
    const float a = b.transform().localScale().x;
    tick();
    const float c = b.transform().localScale().x;
    EXPECT_NE(a, c) << "the pulse swaps size every frame";
    EXPECT_TRUE((a == 1.0f && c == 1.6f) || (a == 1.6f && c == 1.0f));
    ticks(frames - pulseFrom - 4);
    EXPECT_TRUE(out(b));
    EXPECT_EQ(blasts(), 0);
    ticks(3);
    EXPECT_FALSE(out(b));
    EXPECT_GE(blasts(), 1);
}

TEST_F(BeeGrenadeTest, TheFloorBlowsItOnlyWhileWallsCountThePlayerAlways) {
    struct Case { bool walls; bool player; bool blown; };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "walls " << c.walls << ", player " << c.player);
        // The player's box is 12 high and centred 6 above the floor, so it spans y 12 to 24 and
        // meets a bomb falling from 42 before the floor does.
        if (c.player) {
            auto stand = levelFrom(R"({ "name": "Player", "tag": "Player", "layer": "Player", "components": [
              { "type": "Rigidbody2D", "bodyType": "Kinematic" },
              { "type": "BoxCollider2D", "isTrigger": true, "size": [10, 12] }]})");
            engine().instantiate(*stand, {120, kFloorTop + 6, 0}, {});
        }
        BeeGrenadeScript& b = bomb({120, kFloorTop + 30}, false);
        b.ShouldImpacOnWalls = c.walls;
        ticks(30); // a second: it has reached the floor (or the player standing on it)
        EXPECT_EQ(!out(b), c.blown);
        // A surviving bomb and the player must both go before the next case, or they would still
        // be in the arena when its bomb falls.
        if (out(b)) b.killIt();
        if (auto* p = engine().findWithTag("Player")) p->remove();
        ticks(20);
    }
}

TEST_F(BeeGrenadeTest, ASidewaysPushFollowsItsSignAndAWonMissionTakesBombsBackUnblown) {
    BeeGrenadeScript& left = bomb({40, 50}, true);
    BeeGrenadeScript& right = bomb({200, 50}, true);
    left.addImpulseinX(-1.0f);
    right.addImpulseinX(1.0f);
    tick();
    EXPECT_LT(left.getComponent<engine::physics::Rigidbody2D>()->velocity().x, 0.0f);
    EXPECT_GT(right.getComponent<engine::physics::Rigidbody2D>()->velocity().x, 0.0f);

    manager->isGameDone = true; // won: done and not failed
    tick();
    EXPECT_FALSE(out(left));
    EXPECT_FALSE(out(right));
    EXPECT_EQ(blasts(), 0);
}

} // namespace
