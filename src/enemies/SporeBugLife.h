#pragma once
#include "enemies/BossLife.h"

namespace hivebreak {

class SporeBugScript;

// The spore bug's life: nothing gets through while it is armoured (coming in and spraying);
// hanging open it takes `damageWhenIsExposed` of each hit, flying `damageWhenIsTranslating`.
class SporeBugLife : public BossLife {
public:
    engine::ComponentRef<SporeBugScript> sporeBug;
    float damageWhenIsTranslating = 0.25f; // share of a hit taken while flying, 0..1
    float damageWhenIsExposed = 1.0f;      // share of a hit taken while open, 0..1

    static void describe(engine::ClassBuilder<SporeBugLife>& c);
    void onCreate() override;
    void takeDamage(float lifePointsLost, int direction) override;
};

} // namespace hivebreak
