/*
 * Runs a dropped capsule until the player touches it or its time runs out. Both ends clear the
 * manager's waiting flag, which holds back the spawner's next drop, and then remove the object.
 */
#include "weapons/WeaponPickup.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/physics/Collider.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/Tutorial.h"
#include "weapons/WeaponHandler.h"

namespace hivebreak {

HB_COMPONENT(WeaponPickup);

namespace {
constexpr float kBob = 0.3f; // most height moved in one frame
} // namespace

void WeaponPickup::describe(engine::ClassBuilder<WeaponPickup>& c) {
    c.field("timeToLive", &WeaponPickup::timeToLive).field("weaponPrefab", &WeaponPickup::weaponPrefab);
    c.method("destroyWeapon", &WeaponPickup::destroyWeapon);
}

void WeaponPickup::onCreate() {
    // A copy under a parent gets no manager and no timeout, and onTriggerEnter ignores it too.
    if (!freeStanding()) return;
    manager = ChallengeManager::find();
    if (!manager || !manager->isTutorial) invoke("destroyWeapon", timeToLive);
}

void WeaponPickup::onFrame() {
    engine::Time& time = engine::Engine::instance().time();
    // The step below is not scaled by frame time, so a stopped clock would otherwise still move
    // the capsule.
    if (time.timeScale() == 0.0f) return;
    // Swings between -0.3 and 0.3 over two seconds: -0.3 at 0 s, 0 at 0.5 s, 0.3 at 1 s.
    const float step = engine::math::lerp(-kBob, kBob, engine::math::pingPong(static_cast<float>(time.time()), 1.0f));
    const engine::Vec3 p = transform().position();
    transform().setPosition({p.x, p.y + step, 0.0f});
}

void WeaponPickup::destroyWeapon() {
    if (manager) manager->isWeaponWaitingPickup = false;
    object().remove();
}

void WeaponPickup::onTriggerEnter(engine::physics::Collider& other) {
    // A second contact while the removal is pending must not hand out the weapon again.
    if (!freeStanding() || object().removalPending()) return;
    engine::SceneObject& touching = other.object();
    if (!touching.compareTag(tags::Player)) return;
    if (manager) manager->isWeaponWaitingPickup = false;
    if (auto* handler = touching.getComponent<WeaponHandler>()) handler->SetWeapon(weaponPrefab);
    if (manager && manager->isTutorial) {
        if (auto* tutorial = engine::Engine::instance().findComponent<Tutorial>(true))
            tutorial->setMessage(tutorial->shootMessage, Tutorial::TutorialState::SHOOT, 2.0f);
        manager->activatePortal();
    }
    cancelInvoke();
    object().remove();
}

} // namespace hivebreak
