/*
 * Adds a gauge, roar rings and a staged death to the common enemy life. Creation finds the gauge
 * and starts a sequence that counts it up, then links it to this boss. Each frame checks for death
 * first and for a won mission second. Death bursts the whole body, plays the sound, leaves the
 * arena and counts the kill, while a won mission just makes the boss leave.
 */
#include "enemies/BossLife.h"

#include "effects/ExplosionPooler.h"
#include "enemies/BlastRadiusAttack.h"
#include "engine/Engine.h"
#include "engine/physics/CircleCollider2D.h"
#include "mission/Tags.h"
#include "mission/BossGauge.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(BossLife);

namespace {
constexpr float kGaugeStepSeconds = 0.02f;
constexpr float kFastRingSpeed = 8.0f;
constexpr float kSlowRingSpeed = 2.5f;
} // namespace

void BossLife::describe(engine::ClassBuilder<BossLife>& c) {
    c.inherit<EnemyLife>();
    c.field("damageFlash", &BossLife::damageFlash);
    c.method("FillGauge", &BossLife::FillGauge).method("RemovePlayerShield", &BossLife::RemovePlayerShield);
}

void BossLife::onCreate() {
    // The base set-up runs first, before the gauge is given its maximum.
    EnemyLife::onCreate();
    engine::Engine& e = engine::Engine::instance();
    if (auto* pool = e.findWithTag(tags::EnemyExplosionPool)) explosionPool = pool->getComponent<ExplosionPooler>();
    if (auto* gauge = e.find("ProgressSlider")) slider = gauge->getComponent<BossGauge>();
    // The configured life: the mission's multiplier is applied when the boss wakes.
    if (slider) slider->setMaximum(lifePoints);
    startSequence(FillGauge());
}

engine::Sequence BossLife::FillGauge() {
    // One point per 0.02 s, so a life of 500 takes at least 10 s to fill. lifePoints is read again
    // on each pass: damage during the count ends it sooner.
    while (slider && lifePoints > slider->initialLife) {
        slider->initialLife += 1.0f;
        co_await engine::waitSeconds(kGaugeStepSeconds);
    }
    if (slider) slider->boss = this;
}

void BossLife::onFrame() {
    if (lifePoints <= 0.0f) {
        ExplodeEachObject(flashRoot());
        if (killSound && audioManager) audioManager->PlaySound(killSound, 1.0f);
        leaveArena();
        if (manager) manager->totalKills += 1;
        // Without this return, a death in a won mission would go on to leaveArena a second time.
        return;
    }
    if (manager && manager->isGameDone && !manager->isGameFailed) leaveArena();
}

// Goes depth first. A root holding one leaf and one arm with a single leaf gives four bursts: one
// at each leaf, one at the boss for the arm and one for the root.
void BossLife::ExplodeEachObject(engine::SceneObject& node) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        engine::SceneObject* child = node.child(i);
        if (!child) continue;
        if (child->childCount() == 0) {
            if (explosionPool) explosionPool->GenerateEffectRepeatExplosion(child->transform().position());
        } else {
            ExplodeEachObject(*child);
        }
    }
    if (explosionPool) explosionPool->GenerateEffectRepeatExplosion(transform().position());
    node.remove();
}

void BossLife::RemovePlayerShield() {
    if (!damageFlash) return;
    engine::Engine& e = engine::Engine::instance();
    const engine::Vec3 at = transform().position();
    const engine::Quaternion turn = transform().rotation();
    engine::SceneObject& fast = e.instantiate(*damageFlash, at, turn);
    if (auto* ring = fast.getComponent<BlastRadiusAttack>()) ring->scaleSpeed = kFastRingSpeed;
    // With its collider off, this ring cannot hit anything; the slow one keeps its own.
    if (auto* area = fast.getComponent<engine::physics::CircleCollider2D>()) area->setEnabled(false);
    engine::SceneObject& slow = e.instantiate(*damageFlash, at, turn);
    if (auto* ring = slow.getComponent<BlastRadiusAttack>()) {
        ring->shouldBecomeRed = true;
        // A tenfold growth takes roughly 0.3 s at the fast speed and nearly 1 s at this one, so
        // the rings draw apart.
        ring->scaleSpeed = kSlowRingSpeed;
    }
}

} // namespace hivebreak
