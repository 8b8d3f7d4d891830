#include "enemies/BossLife.h"

namespace hivebreak {

HB_COMPONENT(BossLife);

void BossLife::describe(engine::ClassBuilder<BossLife>& c) { c.inherit<EnemyLife>(); }

} // namespace hivebreak
