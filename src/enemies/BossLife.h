#pragma once
#include "enemies/EnemyLife.h"

namespace hivebreak {

// A boss's life: fills and follows the gauge, blows apart at its death.
class BossLife : public EnemyLife {
public:
    static void describe(engine::ClassBuilder<BossLife>& c);
};

} // namespace hivebreak
