/*
 * Replaces EnemyLife::onFrame without calling it, so a part's death leaves activeEnemies and
 * totalKills alone; taking damage, flashing and refilling life are inherited.
 */
#include "enemies/EnemyPartLife.h"

#include "enemies/BloodPool.h"
#include "enemies/BossLife.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(EnemyPartLife);

void EnemyPartLife::describe(engine::ClassBuilder<EnemyPartLife>& c) {
    c.inherit<EnemyLife>();
    c.field("bosslife", &EnemyPartLife::bosslife);
}

void EnemyPartLife::onFrame() {
    if (lifePoints > 0.0f) return;
    playSound(killSound);
    if (bloodPool) {
        bloodPool->GenerateParticles(object(), lastHitDirection, 30);
        bloodPool->GenerateOrbs(object(), lastHitDirection, static_cast<int>(shieldPoints));
    }
    // Subtracted directly, so the boss's isProtected does not block it.
    if (bosslife) bosslife->lifePoints -= initialLifePoints;
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
