#include "weapons/bulletScript.h"

#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "weapons/ExplosionPooler.h"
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
    if (auto* m = e.findWithTag("Map")) manager = m->getComponent<ChallengeManager>();
    if (auto* pool = e.findWithTag(tags::ExplosionPool)) explosionPool = pool->getComponent<ExplosionPooler>();
    rigidBody = getComponent<engine::physics::Rigidbody2D>();
}

void bulletScript::onEnable() {
    engine::Engine& e = engine::Engine::instance();
    if (rigidBody) rigidBody->wakeUp();
    invoke("killIt", timeToLive);
    direction = shotFacing();
    faceShot(transform(), direction);
    randomV = e.random().range(verticalRandomness.x, verticalRandomness.y);
    if (rigidBody) {
        rigidBody->addImpulse(engine::Vec2{1.0f, 0.0f} * (-direction * speed));
        // A small vertical spread that fans out the pellets of one shot.
        rigidBody->addImpulse(engine::Vec2{0.0f, 1.0f} * (randomV * speed * e.time().deltaTime()));
    }
}

void bulletScript::onFrame() {
    if (manager && manager->isGameDone) killIt();
}

void bulletScript::onTriggerEnter(engine::physics::Collider& other) { touch(other.object()); }
void bulletScript::onCollisionEnter(const engine::physics::Collision& collision) {
    if (collision.collider) touch(collision.collider->object());
}

void bulletScript::touch(engine::SceneObject& other) {
    if (!object().activeInHierarchy() || other.compareTag(tags::Player)) return;
    if (other.compareTag(tags::Wall)) {
        killIt();
    } else if (other.compareTag(tags::Enemy)) {
        if (auto* life = other.getComponent<EnemyLife>()) life->takeDamage(damage, static_cast<int>(-direction));
        killIt();
    }
}

void bulletScript::killIt() {
    if (explosionPool) explosionPool->GenerateBulletImpact(transform().position());
    if (rigidBody) {
        rigidBody->setVelocity({});
        rigidBody->sleep();
    }
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
