/*
 * Tests the short-lived objects around enemies: explosions, blast rings, a boss's roar and enemy
 * shots. The explosion comes from the pool and is switched off to be used again, so its test keeps
 * plain references. The growing ring and the shot are instantiated directly and destroyed at their
 * end, so their tests watch them through weak pointers. Frame lengths are passed explicitly where
 * the expected value depends on the number of steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyArena.h"
#include "enemies/BlastRadiusAttack.h"
#include "enemies/BossLife.h"
#include "enemies/EnemyExplosionScript.h"
#include "enemies/EnemyProjectileDestroyerScript.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"

namespace {

class EnemyEffectsTest : public hbtest::EnemyArena {};

TEST_F(EnemyEffectsTest, AnEnemyExplosionFlickersWhileItFadesAndSwellsThenGoesBack) {
    engine::SceneObject& boom = *release("Prefabs/Effects/EnemyExplosion", {100, 60});
    auto* sprite = boom.getComponent<engine::render::Sprite>();
    auto* script = boom.getComponent<hivebreak::EnemyExplosionScript>();
    tick(1.0f / 60.0f);
    // A red channel above 1 marks the white phase of the flicker. Which phase comes first is left
    // open; the test only requires the next step to show the other one.
    const bool whiteFirst = sprite->color.r > 1.0f;
    tick(1.0f / 60.0f);
    EXPECT_NE(sprite->color.r > 1.0f, whiteFirst) << "alternates every step";
    // Two steps at 0.01 each bring alpha from 1 to 0.98, while the scale gains scalingRatio per
    // step.
    EXPECT_NEAR(script->alpha, 0.98f, 1e-5f);
    EXPECT_NEAR(sprite->color.a, 0.98f, 1e-5f);
    EXPECT_NEAR(boom.transform().localScale().x, 1.0f + 2.0f * script->scalingRatio, 1e-5f);
    seconds(script->timeToLive);
    EXPECT_FALSE(boom.activeSelf());
    // Taken again it starts over.
    release("Prefabs/Effects/EnemyExplosion", {100, 60});
    // These checks read the first `boom` and `script`, so they also require the pool to hand back
    // the same object. No tick has run since it was taken, so the reset must happen on being
    // switched on.
    EXPECT_TRUE(boom.activeSelf());
    EXPECT_EQ(script->alpha, 1.0f);
    EXPECT_EQ(boom.transform().localScale().x, 1.0f);
}

TEST_F(EnemyEffectsTest, ABlastRingGrowsByAFactorPerSecondTurnsRedAndGoes) {
    auto ringTemplate = levelFrom(R"({ "name": "Ring", "components": [
        { "type": "Sprite", "image": "Sprites/Effects/Impact" },
        { "type": "CircleCollider2D", "isTrigger": true, "radius": 4 },
        { "type": "BlastRadiusAttack", "newRadiusSize": 4, "scaleSpeed": 1, "color": "#ff0000" }]})");
    engine::SceneObject& ring = engine().instantiate(*ringTemplate, {100, 60}, {});
    auto* blast = ring.getComponent<hivebreak::BlastRadiusAttack>();
    blast->shouldBecomeRed = true;
    std::weak_ptr<engine::SceneObject> alive = ring.weak_from_this();
    for (int i = 0; i < 10; ++i) tick(0.1f);
    // Growth compounds: each 0.1 s step at scaleSpeed 1 multiplies the scale by 1.1, so ten steps
    // give about 2.59 rather than 2.
    EXPECT_NEAR(ring.transform().localScale().x, std::pow(1.1f, 10.0f), 1e-3f);
    EXPECT_LT(ring.getComponent<engine::render::Sprite>()->color.g, 0.5f);
    // From 2.59 the ring needs a little under half a second more to pass its limit of 4, so one
    // second is ample.
    seconds(1.0f);
    EXPECT_TRUE(alive.expired()) << "gone once four times its size";
}

TEST_F(EnemyEffectsTest, ARoarSendsAFastHarmlessRingAndASlowRedOne) {
    auto ringTemplate = levelFrom(R"({ "name": "Ring", "components": [
        { "type": "CircleCollider2D", "isTrigger": true, "radius": 4 },
        { "type": "BlastRadiusAttack", "newRadiusSize": 20 }]})");
    auto bossTemplate = levelFrom(R"({ "name": "Boss", "components": [{ "type": "BossLife", "lifePoints": 10 }]})");
    engine::SceneObject& boss = engine().instantiate(*bossTemplate, {100, 60}, {});
    auto* life = boss.getComponent<hivebreak::BossLife>();
    life->damageFlash = engine::AssetRef<engine::Template>(ringTemplate, "");
    // The roar makes both rings from damageFlash within this call, so the template must be
    // assigned first. No tick follows, and the checks see the rings as they were launched.
    life->RemovePlayerShield();
    std::vector<hivebreak::BlastRadiusAttack*> rings = engine().findComponents<hivebreak::BlastRadiusAttack>();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0]->scaleSpeed, 8.0f);
    EXPECT_FALSE(rings[0]->shouldBecomeRed);
    // The fast ring is harmless because its collider is off; the slow red one keeps its collider.
    EXPECT_FALSE(rings[0]->getComponent<engine::physics::CircleCollider2D>()->enabled());
    EXPECT_EQ(rings[1]->scaleSpeed, 2.5f);
    EXPECT_TRUE(rings[1]->shouldBecomeRed);
    EXPECT_TRUE(rings[1]->getComponent<engine::physics::CircleCollider2D>()->enabled());
}

TEST_F(EnemyEffectsTest, EnemyShotsAreClearedWhenTheMissionEnds) {
    auto shotTemplate = levelFrom(R"({ "name": "Spit", "tag": "EnemyAmmo",
        "components": [{ "type": "EnemyProjectileDestroyerScript" }]})");
    engine::SceneObject& shot = engine().instantiate(*shotTemplate, {100, 60}, {});
    std::weak_ptr<engine::SceneObject> alive = shot.weak_from_this();
    // Surviving three ticks first shows that the end of the mission, and not the launch itself, is
    // what removes the shot.
    ticks(3);
    EXPECT_FALSE(alive.expired());
    manager->isGameDone = true;
    ticks(2);
    EXPECT_TRUE(alive.expired());
}

} // namespace
