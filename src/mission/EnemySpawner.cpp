#include "mission/EnemySpawner.h"

namespace hivebreak {

HB_COMPONENT(EnemySpawner);

void EnemySpawner::describe(engine::ClassBuilder<EnemySpawner>& c) { c.field("spawnRate", &EnemySpawner::spawnRate); }

} // namespace hivebreak
