/*
 * Drives a pooled rocket from launch to blast. onEnable fixes the facing, starts the lifetime
 * timer and runs Accelerate, which pushes the body while onFrame probes ahead with a ray. The
 * timer, the end of the game, a ray hit and a touch all end in killIt, which sets off the blast
 * and resets the copy for its next launch.
 */
#include "weapons/RocketScript.h"

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"
#include "weapons/ShotFacing.h"

namespace hivebreak {

HB_COMPONENT(RocketScript);

namespace {
constexpr int kBlastSize = 10; // harmless explosions around the damaging one
bool isTarget(const engine::SceneObject& o) { return o.compareTag(tags::Wall) || o.compareTag(tags::Enemy); }
} // namespace

void RocketScript::describe(engine::ClassBuilder<RocketScript>& c) {
    using R = RocketScript;
    c.field("timeToLive", &R::timeToLive).field("speed", &R::speed).field("defaultMask", &R::defaultMask);
    c.field("maxImpactDistance", &R::maxImpactDistance).field("sound", &R::sound);
    c.method("killIt", &R::killIt);
}

void RocketScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    if (auto* pool = e.findWithTag(tags::ExplosionPool)) explosionPooler = pool->getComponent<ExplosionPooler>();
    shake = getComponent<ScreenShake>();
    rigidBody = getComponent<engine::physics::Rigidbody2D>();
}

void RocketScript::onEnable() {
    invoke("killIt", timeToLive);
    direction = shotFacing();
    faceShot(transform(), direction);
    acceleration_ = startSequence(Accelerate());
}

engine::Sequence RocketScript::Accelerate() {
    engine::Time& time = engine::Engine::instance().time();
    // The impulse grows by speed * dt per step, so it reaches speed after about one second of game
    // time. With speed 100 and steps of 0.02 s it goes 2, 4, 6 and so on, and each impulse adds to
    // the velocity already gained.
    while (initialSpeed < speed) {
        const float dt = time.deltaTime();
        // With no time passing, the impulse would not grow, so the loop waits a frame instead of
        // pushing.
        if (dt <= 0.0f) {
            co_await engine::nextFrame();
            continue;
        }
        initialSpeed += speed * dt;
        if (rigidBody) rigidBody->addImpulse(engine::Vec2{1.0f, 0.0f} * (-direction * initialSpeed));
        co_await engine::waitSeconds(dt);
    }
}

void RocketScript::onFrame() {
    if (manager && manager->isGameDone) {
        killIt();
        return;
    }
    const engine::Vec3 p = transform().position();
    auto hit = engine::physics::Physics2D::raycast({p.x, p.y}, {-direction, 0.0f},
                                                   static_cast<float>(maxImpactDistance), defaultMask);
    if (hit && isTarget(hit.collider->object())) killIt();
}

void RocketScript::touch(engine::SceneObject& other) {
    // Anything that is neither wall nor enemy, the character included, does not set the rocket
    // off.
    if (!other.compareTag(tags::Player) && isTarget(other)) killIt();
}

void RocketScript::killIt() {
    if (sound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
    }
    if (shake) shake->setCameraShake();
    // A reused copy must start from zero: a leftover impulse at speed would make Accelerate end at
    // once, and leftover velocity would add to the new launch.
    initialSpeed = 0.0f;
    if (rigidBody) rigidBody->setVelocity({});
    // The blast needs the rocket's position, so it comes before the object returns to the pool.
    if (explosionPooler) explosionPooler->GenerateExplosion(transform().position(), kBlastSize);
    stopSequence(acceleration_);
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
