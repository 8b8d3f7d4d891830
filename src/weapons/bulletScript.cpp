/*
 * Launches a pooled bullet by impulse and recycles it when it hits, times out or the game ends.
 * onCreate looks up the helpers once, while onEnable sets timer, direction and impulses anew at
 * every launch. The ends share killIt, which must leave the body at rest for the next launch.
 */
#include "weapons/bulletScript.h"

#include "effects/ExplosionPooler.h"
#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "weapons/ShotFacing.h"

namespace hivebreak {

HB_COMPONENT(bulletScript);

void bulletScript::describe(engine::ClassBuilder<bulletScript>& c) {
    using B = bulletScript;
    c.field("timeToLive", &B::timeToLive).field("speed", &B::speed).field("damage", &B::damage);
    c.field("verticalRandomness", &B::verticalRandomness);
    c.method("killIt", &B::killIt);
}

void bulletScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    player = e.findWithTag(tags::Player);
    manager = ChallengeManager::find();
    if (auto* pool = e.findWithTag(tags::ExplosionPool)) explosionPool = pool->getComponent<ExplosionPooler>();
    rigidBody = getComponent<engine::physics::Rigidbody2D>();
}

void bulletScript::onEnable() {
    engine::Engine& e = engine::Engine::instance();
    // Undoes the sleep from killIt before the impulses are applied.
    if (rigidBody) rigidBody->wakeUp();
    invoke("killIt", timeToLive);
    direction = shotFacing();
    faceShot(transform(), direction);
    randomV = e.random().range(verticalRandomness.x, verticalRandomness.y);
    if (rigidBody) {
        // direction points against the flight: -1 pushes towards +x. That is why takeDamage is
        // given -direction.
        rigidBody->addImpulse(engine::Vec2{1.0f, 0.0f} * (-direction * speed));
        // A small vertical spread that fans out the pellets of one shot.
        rigidBody->addImpulse(engine::Vec2{0.0f, 1.0f} * (randomV * speed * e.time().deltaTime()));
    }
}

void bulletScript::onFrame() {
    if (manager && manager->isGameDone) killIt();
}

void bulletScript::touch(engine::SceneObject& other) {
    if (other.compareTag(tags::Player)) return;
    if (other.compareTag(tags::Wall)) {
        killIt();
    } else if (other.compareTag(tags::Enemy)) {
        if (auto* life = other.getComponent<EnemyLife>()) life->takeDamage(damage, static_cast<int>(-direction));
        // An enemy without EnemyLife still stops the bullet.
        killIt();
    }
}

void bulletScript::killIt() {
    if (explosionPool) explosionPool->GenerateBulletImpact(transform().position());
    if (rigidBody) {
        // Impulses add to the current velocity, so leftover speed would carry into the next
        // launch.
        rigidBody->setVelocity({});
        rigidBody->sleep();
    }
    // After a hit at 0.3 s of a 1 s life the timer is still pending; left alone, it could cut
    // short the flight of the reused bullet.
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
