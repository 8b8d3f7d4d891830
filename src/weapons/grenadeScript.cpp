/*
 * Throws a pooled grenade and blows it up on an enemy, at the end of its fuse or when the game is
 * done. onCreate looks up the helpers once; onEnable lights the fuse and throws at each use. The
 * three ends share killIt, which skips the effects whose helper is absent and then recycles the
 * object.
 */
#include "weapons/grenadeScript.h"

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"
#include "weapons/ShotFacing.h"

namespace hivebreak {

HB_COMPONENT(grenadeScript);

namespace {
constexpr int kBlastSize = 5; // harmless explosions around the damaging one
} // namespace

void grenadeScript::describe(engine::ClassBuilder<grenadeScript>& c) {
    using G = grenadeScript;
    c.field("timeToLive", &G::timeToLive).field("impulseX", &G::impulseX).field("impulseY", &G::impulseY);
    c.field("sound", &G::sound);
    c.method("killIt", &G::killIt);
}

void grenadeScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    if (auto* pool = e.findWithTag(tags::ExplosionPool)) pooler = pool->getComponent<ExplosionPooler>();
    shake = getComponent<ScreenShake>();
    rigidBody = getComponent<engine::physics::Rigidbody2D>();
}

void grenadeScript::onEnable() {
    invoke("killIt", timeToLive);
    direction = shotFacing();
    faceShot(transform(), direction);
    if (rigidBody) {
        // The two impulses add up: direction -1, impulseX 4 and impulseY 3 push by (4, 3), up and
        // to the right.
        rigidBody->addImpulse(engine::Vec2{1.0f, 0.0f} * (-direction * impulseX));
        rigidBody->addImpulse(engine::Vec2{0.0f, 1.0f} * impulseY);
    }
}

void grenadeScript::onFrame() {
    // The end of the game sets it off in mid-air, with sound and shake as well.
    if (manager && manager->isGameDone) killIt();
}

// Walls and floors only bounce it.
void grenadeScript::touch(engine::SceneObject& other) {
    if (other.compareTag(tags::Enemy) && !other.compareTag(tags::Player)) killIt();
}

void grenadeScript::killIt() {
    if (sound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
    }
    if (shake) shake->setCameraShake();
    if (pooler) pooler->GenerateExplosion(transform().position(), kBlastSize);
    // The next throw adds its impulses to whatever velocity is left.
    if (rigidBody) rigidBody->setVelocity({});
    // A hit at 0.5 s leaves 1 s of a 1.5 s fuse pending, which could set off the reused grenade
    // too early.
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
