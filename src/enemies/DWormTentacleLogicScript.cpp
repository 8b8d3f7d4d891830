/*
 * Keeps a tentacle still, with its animator off, until `shouldUpdate` is set, then makes it chase
 * the player. The first tracking call releases it and later ones just move it. Its end is left to
 * the chain manager on the same object.
 */
#include "enemies/DWormTentacleLogicScript.h"

#include "enemies/SporeBugBossChainManager.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(DWormTentacleLogicScript);

void DWormTentacleLogicScript::describe(engine::ClassBuilder<DWormTentacleLogicScript>& c) {
    c.field("shouldUpdate", &DWormTentacleLogicScript::shouldUpdate).field("speed", &DWormTentacleLogicScript::speed);
    c.method("TrackPlayerLogic", &DWormTentacleLogicScript::TrackPlayerLogic);
    c.method("DoDestroy", &DWormTentacleLogicScript::DoDestroy);
}

// Curled up and still inside the worm until it is sent out.
void DWormTentacleLogicScript::onCreate() {
    if (auto* a = getComponent<engine::anim::Animator>()) a->setEnabled(false);
}

void DWormTentacleLogicScript::onFrame() {
    if (shouldUpdate) TrackPlayerLogic();
}

void DWormTentacleLogicScript::TrackPlayerLogic() {
    // An unset `player` also means "not released yet". If no player is found, the whole block runs
    // again on the next call.
    if (!player) {
        if (auto* a = getComponent<engine::anim::Animator>()) a->setEnabled(true);
        player = engine::Engine::instance().findWithTag(tags::Player);
        // Taken off its parent so that the worm's own movement no longer carries it along.
        object().setParent(nullptr, true);
    }
    if (engine::SceneObject* p = player.get()) {
        const engine::Vec3 at = transform().position();
        const float dt = engine::Engine::instance().time().deltaTime();
        // The step is capped and does not overshoot: at speed 100 and a frame of 0.02 s it covers
        // at most 2 units, and stops on the player when nearer. Depth stays as it was.
        const engine::Vec2 step = engine::math::moveTowards(at.xy(), p->transform().position().xy(), speed * dt);
        transform().setPosition({step.x, step.y, at.z});
    }
}

void DWormTentacleLogicScript::DoDestroy() {
    // Does nothing on an object that has no chain manager.
    if (auto* chain = getComponent<SporeBugBossChainManager>()) chain->ForceDeletion();
}

} // namespace hivebreak
