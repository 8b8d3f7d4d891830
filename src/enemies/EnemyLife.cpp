#include "enemies/EnemyLife.h"

namespace hivebreak {

HB_COMPONENT(EnemyLife);

void EnemyLife::describe(engine::ClassBuilder<EnemyLife>& c) {
    c.field("lifePoints", &EnemyLife::lifePoints).field("shieldPoints", &EnemyLife::shieldPoints);
}
void EnemyLife::takeDamage(float lifePointsLost, int) {
    if (!isProtected) lifePoints -= lifePointsLost;
}

} // namespace hivebreak
