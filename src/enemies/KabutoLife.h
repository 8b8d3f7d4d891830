#pragma once
#include "enemies/BossLife.h"

namespace hivebreak {

class Kabuto;

// The beetle's life: shots hurt only through an open shell. Dazed after a charge it takes
// every point; throwing, `damageWhenIsAttacking` of them; walking or charging, none.
class KabutoLife : public BossLife {
public:
    engine::ComponentRef<Kabuto> kabuto;
    float damageWhenIsAttacking = 0.5f; // share of a hit taken during the volley, 0..1

    static void describe(engine::ClassBuilder<KabutoLife>& c);
    void onCreate() override;
    void takeDamage(float lifePointsLost, int direction) override;
};

} // namespace hivebreak
