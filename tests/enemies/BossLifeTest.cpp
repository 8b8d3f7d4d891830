/*
 * Checks how a boss's life reaches the gauge, its parts and the mission's counters. The fixture
 * puts a gauge in the arena and builds a boss template from JSON; spawnBoss() then makes a copy
 * and enters it in the manager's count. From there damage goes in through takeDamage(), on the
 * boss or on its claw, and the tests read the result from the boss, the slider, the manager and
 * the explosions in the scene.
 */
#include <gtest/gtest.h>

#include "EnemyArena.h"
#include "enemies/BossLife.h"
#include "enemies/EnemyPartLife.h"
#include "hud/ProgressSlider.h"

namespace {

using hivebreak::BossLife;

// A boss of 100 life with a sprite, a group of two leaves and a destroyable claw.
class BossLifeTest : public hbtest::EnemyArena {
protected:
    BossLifeTest() {
        // The gauge has to exist before a boss is spawned, because the boss writes its first point
        // to it during the spawn, before any tick.
        engine::SceneObject& gauge = engine().createObject("ProgressSlider");
        slider = gauge.addComponent<hivebreak::ProgressSlider>();
        bossTemplate = levelFrom(R"({
          "name": "Boss", "tag": "Enemy", "layer": "Enemy",
          "components": [{ "type": "BossLife", "lifePoints": 100 }],
          "children": [
            { "name": "Head", "position": [-10, 0], "components": [{ "type": "Sprite", "image": "Sprites/Enemies/BigBug" }] },
            { "name": "Body", "children": [{ "name": "Left", "position": [-5, -5] }, { "name": "Right", "position": [5, -5] }] },
            { "name": "Claw", "position": [12, 0], "components": [{ "type": "EnemyPartLife", "lifePoints": 30, "bosslife": "." }] }
          ]
        })");
    }
    engine::SceneObject& spawnBoss() {
        engine::SceneObject& b = engine().instantiate(*bossTemplate, {120, 60}, {});
        // The boss is instantiated directly, so the test counts it in by hand; its death can then
        // bring activeEnemies back to 0.
        manager->activeEnemies += 1;
        return b;
    }
    int explosions() {
        int n = 0;
        engine().forEachObject([&](engine::SceneObject& o) {
            n += o.name().rfind("EnemyExplosion(", 0) == 0 ? 1 : 0;
            return true;
        });
        return n;
    }

    hivebreak::ProgressSlider* slider = nullptr;
    std::shared_ptr<engine::Template> bossTemplate;
};

TEST_F(BossLifeTest, TheGaugeCountsUpAPointPerStepThenFollowsTheBoss) {
    BossLife& boss = *spawnBoss().getComponent<BossLife>();
    EXPECT_FLOAT_EQ(slider->initialLife, 1.0f) << "the first step runs at once";
    // Steps of 0.02 s at the least: 100 points take 2 s even at 100 frames a second.
    for (int i = 0; i < 190; ++i) tick(0.01f);
    // At 1.9 s at most 95 steps have followed the first, so the gauge is at 96 or less; 2.2 s is
    // enough for the remaining points.
    EXPECT_LT(slider->initialLife, 100.0f);
    EXPECT_FALSE(slider->boss);
    for (int i = 0; i < 30; ++i) tick(0.01f);
    EXPECT_FLOAT_EQ(slider->initialLife, 100.0f);
    EXPECT_EQ(slider->boss.get(), &boss);
}

TEST_F(BossLifeTest, TheGaugeFillsToTheToughenedLife) {
    // The multiplier must be set before the spawn to toughen this boss: 100 points times 2 gives
    // 200.
    manager->enemyLifeMultiplier = 2.0f;
    BossLife& boss = *spawnBoss().getComponent<BossLife>();
    // Even at one point per 1/30 s frame, the 199 points after the first take about 6.6 s, so 8 s
    // is enough.
    seconds(8.0f);
    EXPECT_FLOAT_EQ(boss.lifePoints, 200.0f);
    EXPECT_FLOAT_EQ(slider->initialLife, 200.0f);
    EXPECT_EQ(slider->boss.get(), &boss);
}

TEST_F(BossLifeTest, ADestroyedPartCostsTheBossItsLifeWithoutCountingAKill) {
    engine::SceneObject& b = spawnBoss();
    auto* claw = b.find("Claw")->getComponent<hivebreak::EnemyPartLife>();
    // The hit takes exactly the claw's 30 points, and the boss drops from 100 to 70.
    claw->takeDamage(30.0f, 1);
    tick();
    EXPECT_FLOAT_EQ(b.getComponent<BossLife>()->lifePoints, 70.0f);
    EXPECT_EQ(manager->totalKills, 0);
    EXPECT_EQ(manager->activeEnemies, 1);
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(BossLifeTest, ADeadBossBlowsUpAtEveryLeafAndOncePerLevelAtItself) {
    engine::SceneObject& b = spawnBoss();
    // A weak pointer lets the test see the boss destroyed without keeping it alive; the reference
    // `b` must not be used after that.
    std::weak_ptr<engine::SceneObject> gone = b.weak_from_this();
    b.getComponent<BossLife>()->takeDamage(1000.0f, 1);
    tick();
    // Leaves Head, Left, Right and Claw, plus the boss for Body and for itself: six bursts,
    // each a first explosion and the first of its repeats.
    EXPECT_EQ(explosions(), 12);
    EXPECT_EQ(manager->totalKills, 1);
    EXPECT_EQ(manager->activeEnemies, 0);
    tick();
    EXPECT_TRUE(gone.expired()) << "a boss is not reused";
}

} // namespace
