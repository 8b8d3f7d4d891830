/*
 * Runs a pooled bomb on two timers set at each wake, one for the pulse and one for the blast. A
 * matching contact can bring the blast forward, and a won mission ends the flight without one.
 * Both endings cancel the timers before the copy goes back to the pool, and disabling resets the
 * pulse and the scale for the next flight.
 */
#include "enemies/BeeGrenadeScript.h"

#include <cmath>

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(BeeGrenadeScript);

namespace {
constexpr int kBlastSize = 2;        // harmless explosions around the blast
constexpr float kPulseScale = 1.6f;  // the swollen frame of the pulse
constexpr float kPulseAt = 0.8f;     // share of the fuse after which it pulses
} // namespace

void BeeGrenadeScript::describe(engine::ClassBuilder<BeeGrenadeScript>& c) {
    using B = BeeGrenadeScript;
    c.field("timeToLive", &B::timeToLive).field("impulseX", &B::impulseX).field("impulseY", &B::impulseY);
    c.field("ShouldImpacOnWalls", &B::ShouldImpacOnWalls);
    c.method("killIt", &B::killIt).method("GrowShrink", &B::GrowShrink).method("addImpulseinX", &B::addImpulseinX);
}

void BeeGrenadeScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    // The pool by its name, or by its tag where it was placed as a copy ("(Clone)").
    engine::SceneObject* pool = e.find(tags::EnemyExplosionPool);
    if (!pool) pool = e.findWithTag(tags::EnemyExplosionPool);
    if (pool) pooler = pool->getComponent<ExplosionPooler>();
    manager = ChallengeManager::find();
    shake = getComponent<ScreenShake>();
    rigidBody = getComponent<engine::physics::Rigidbody2D>();
    direction = 1.0f;
}

void BeeGrenadeScript::onEnable() {
    invoke("killIt", timeToLive);
    // With the default fuse of 2 s the pulse starts at 1.6 s and lasts 0.4 s.
    invoke("GrowShrink", kPulseAt * timeToLive);
    engine::Vec3 s = transform().localScale();
    // std::abs makes the sign depend on `direction` alone, whatever sign the scale had before.
    transform().setLocalScale({direction * std::abs(s.x), s.y, s.z});
    if (rigidBody) rigidBody->addImpulse({0.0f, -impulseY});
}

// A copy back in its pool starts its next flight unswollen.
void BeeGrenadeScript::onDisable() {
    detonate = false;
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void BeeGrenadeScript::onFrame() {
    if (detonate) {
        const engine::Vec3 s = transform().localScale();
        // The exact comparison of floats holds because the swollen scale is set from this same
        // constant. The size therefore flips every frame: 1.6, 1, 1.6 and so on.
        const bool swollen = s.x == kPulseScale && s.y == kPulseScale && s.z == kPulseScale;
        const float next = swollen ? 1.0f : kPulseScale;
        transform().setLocalScale({next, next, next});
    }
    if (manager && manager->isGameDone && !manager->isGameFailed) {
        // The fuse is still running here; left pending, killIt could set off a blast for a bomb
        // already taken back.
        cancelInvoke();
        platform::TemplatePool::instance().recycle(object());
    }
}

void BeeGrenadeScript::touch(engine::SceneObject& other) {
    if (other.compareTag(tags::Player) || (ShouldImpacOnWalls && other.compareTag(tags::Wall))) killIt();
}

void BeeGrenadeScript::killIt() {
    if (shake) shake->setCameraShake();
    if (pooler) pooler->GenerateExplosion(transform().position(), kBlastSize);
    // A contact can end the flight before the fuse does, so the pending killIt and GrowShrink must
    // go, or they could strike the copy in its next flight.
    cancelInvoke();
    stopAllSequences();
    // onEnable adds its impulse to whatever velocity the body has, so the next flight has to start
    // from rest.
    if (rigidBody) rigidBody->setVelocity({});
    platform::TemplatePool::instance().recycle(object());
}

void BeeGrenadeScript::addImpulseinX(float sign) {
    if (rigidBody) rigidBody->addImpulse({impulseX * sign, 0.0f});
}

void BeeGrenadeScript::GrowShrink() { detonate = true; }

} // namespace hivebreak
