/*
 * Moves a flame puff by writing its transform directly, frame by frame. onEnable draws a new drift
 * and spin for each use; onFrame advances the puff until a ray or a wall contact clears
 * shouldMove. A stopped puff keeps spinning and can still burn enemies that enter it. No timer is
 * set here, and onFrame calls killIt only once the game is done.
 */
#include "weapons/flameScript.h"

#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"
#include "weapons/ShotFacing.h"

namespace hivebreak {

HB_COMPONENT(flameScript);

namespace {
constexpr float kLookAhead = 1.0f; // units
constexpr float kSpin = 2.0f;
} // namespace

void flameScript::describe(engine::ClassBuilder<flameScript>& c) {
    using F = flameScript;
    c.field("platformMask", &F::platformMask).field("speed", &F::speed).field("damage", &F::damage);
    c.field("verticalRandomness", &F::verticalRandomness);
    c.method("killIt", &F::killIt);
}

void flameScript::onEnable() {
    engine::Engine& e = engine::Engine::instance();
    direction = shotFacing();
    manager = ChallengeManager::find();
    faceShot(transform(), direction);
    randomV = e.random().range(verticalRandomness.x, verticalRandomness.y);
    // The upper bound is left out, so this draws -1 or 0.
    horiranDom = e.random().range(-1, 1);
    // A reused puff may have been stopped by a wall in its last use.
    shouldMove = true;
}

void flameScript::onFrame() {
    if (manager && manager->isGameDone) {
        killIt();
        return;
    }
    const float dt = engine::Engine::instance().time().deltaTime();
    engine::Vec3 p = transform().position();
    if (shouldMove) {
        // The vertical step has dt in it twice and is much smaller: with speed 6, randomV 1 and dt
        // 1/30, x changes by 0.2 and y by about 0.007.
        p = {p.x - direction * speed * dt, p.y + randomV * dt * speed * dt, 0.0f};
        transform().setPosition(p);
    }
    engine::Quaternion q = transform().localRotation();
    q.z += dt * kSpin * static_cast<float>(horiranDom);
    transform().setLocalRotation(q);

    // The ray starts at the position after this frame's move, so a hit takes effect from the next
    // frame.
    if (engine::physics::Physics2D::raycast({p.x, p.y}, {-direction, 0.0f}, kLookAhead, platformMask))
        shouldMove = false;
}

void flameScript::onTriggerEnter(engine::physics::Collider& other) {
    engine::SceneObject& o = other.object();
    if (o.compareTag(tags::Player)) return;
    if (o.compareTag(tags::Wall)) {
        shouldMove = false;
    } else if (o.compareTag(tags::Enemy)) {
        // Not used up: it burns everything it passes through.
        if (auto* life = o.getComponent<EnemyLife>()) life->takeDamage(damage, static_cast<int>(-direction));
    }
}

void flameScript::killIt() { platform::TemplatePool::instance().recycle(object()); }

} // namespace hivebreak
