#pragma once
#include "enemies/EnemyLife.h"

namespace hivebreak {

class BossLife;

// A part of a boss that can be shot off: its death costs the boss the part's life; it counts
// no kill and ignores the end of the mission.
class EnemyPartLife : public EnemyLife {
public:
    engine::ComponentRef<BossLife> bosslife;

    static void describe(engine::ClassBuilder<EnemyPartLife>& c);
    void onFrame() override;
};

} // namespace hivebreak
