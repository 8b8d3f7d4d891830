/*
 * Moves an enemy that enters the trigger to a randomly drawn destination, with an animation, a
 * sound and a pooled arrival effect. In PortalTouch mode the entry is also counted on the
 * ChallengeManager and the enemy remembered in `triggered`, so that onTriggerExit moves it a
 * second time; in other modes the entry does the whole job. Both handlers draw places through
 * pickDestination, which can fail, so its result is checked before a position is used.
 */
#include "mission/TeleportScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(TeleportScript);

namespace {
constexpr const char* kTeleporting = "PortalTeleporting";
} // namespace

void TeleportScript::describe(engine::ClassBuilder<TeleportScript>& c) {
    c.field("destination", &TeleportScript::destination).field("teleport", &TeleportScript::teleport);
    c.field("teleportSound", &TeleportScript::teleportSound);
    c.method("glow", &TeleportScript::glow);
}

void TeleportScript::onCreate() {
    manager = ChallengeManager::find();
    _animator = getComponent<engine::anim::Animator>();
    if (!_animator) _animator = object().getComponentInChildren<engine::anim::Animator>();
    if (teleport) platform::TemplatePool::instance().createPool(teleport, 1);
}

bool TeleportScript::pickDestination(engine::Vec3& out) const {
    if (destination.empty()) return false;
    // The upper bound is exclusive: three destinations give 0, 1 or 2.
    const int i = engine::Engine::instance().random().range(0, static_cast<int>(destination.size()));
    const engine::SceneObject* place = destination[static_cast<std::size_t>(i)].get();
    // The drawn place may be gone; `out` then stays as it was and no other place is tried.
    if (!place) return false;
    out = place->transform().position();
    return true;
}

void TeleportScript::glow() {
    if (_animator) _animator->play("Glow");
}

void TeleportScript::flare() {
    if (_animator) _animator->restart(kTeleporting);
    if (teleportSound)
        if (auto* audio = AudioManager::instance()) audio->PlaySound(teleportSound);
}

void TeleportScript::showArrival() {
    if (!teleport) return;
    // A draw of its own: the flash need not be where the enemy went.
    engine::Vec3 at;
    if (pickDestination(at)) platform::TemplatePool::instance().take(teleport, at);
}

void TeleportScript::onTriggerEnter(engine::physics::Collider& other) {
    engine::SceneObject& enemy = other.object();
    if (!enemy.compareTag(tags::Enemy)) return;
    engine::Log::debug("the collider is " + enemy.name());
    // Retried because the lookup in onCreate may have found nothing; without a manager the plain
    // teleport below runs.
    if (!manager) manager = ChallengeManager::find();
    engine::Vec3 to;
    if (manager && manager->selectedMode == ChallengeManager::LevelMode::PortalTouch) {
        triggered = &enemy;
        manager->currentPortalTouches += 1;
        engine::Log::debug("current portal touches " + std::to_string(manager->currentPortalTouches));
        // The touch is counted before this test: with portalTouches 3, the entry that raises the
        // count from 2 to 3 fails the level, even if no destination can be drawn.
        if (manager->currentPortalTouches >= manager->portalTouches) manager->setFailedLevelByKill();
        if (pickDestination(to)) enemy.transform().setPosition(to);
        flare();
        showArrival();
        return;
    }
    if (!pickDestination(to)) return;
    flare();
    enemy.transform().setPosition(to);
    // Uses the same draw as the enemy, unlike showArrival, so effect and enemy arrive together.
    if (teleport) platform::TemplatePool::instance().take(teleport, to);
}

void TeleportScript::onTriggerExit(engine::physics::Collider& other) {
    engine::SceneObject& leaving = other.object();
    if (triggered.get() != &leaving) return;
    engine::Log::debug("The triggered on exit is " + leaving.name());
    engine::Vec3 to;
    if (pickDestination(to)) leaving.transform().setPosition(to);
    flare();
    showArrival();
}

} // namespace hivebreak
