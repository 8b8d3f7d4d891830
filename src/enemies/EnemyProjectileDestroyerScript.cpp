/*
 * Checks the mission manager every frame and recycles its object once isGameDone is set; without a
 * manager it does nothing.
 */
#include "enemies/EnemyProjectileDestroyerScript.h"

#include "engine/Engine.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(EnemyProjectileDestroyerScript);

void EnemyProjectileDestroyerScript::describe(engine::ClassBuilder<EnemyProjectileDestroyerScript>&) {}

void EnemyProjectileDestroyerScript::onStart() {
    manager = ChallengeManager::find();
}

void EnemyProjectileDestroyerScript::onFrame() {
    if (!manager || !manager->isGameDone) return;
    // Cancelled first, so no delayed call fires on the pooled copy.
    cancelInvoke();
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
