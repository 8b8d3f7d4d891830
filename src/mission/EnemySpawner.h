#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// An enemy portal: sparkles, waits the mission's interval, releases one enemy, closes and
// opens the next portal.
class EnemySpawner : public engine::Component {
public:
    float spawnRate = 0.5f; // seconds from opening to the release attempt; set before each opening

    static void describe(engine::ClassBuilder<EnemySpawner>& c);
};

} // namespace hivebreak
