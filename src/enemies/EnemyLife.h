#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The life of an enemy, a boss part or a portal: damage, white flash, death with blood, an
// orb and the kill report.
class EnemyLife : public engine::Component {
public:
    float lifePoints = 1.0f;        // current life; reset to initialLifePoints when enabled
    float shieldPoints = 0.0f;      // value of the dropped orb (truncated)
    bool isProtected = false;       // while set, damage does nothing
    float initialLifePoints = 1.0f; // configured life x the mission's multiplier (when > 1)

    static void describe(engine::ClassBuilder<EnemyLife>& c);
    // Loses `lifePointsLost`; `direction` is remembered for the blood when it kills.
    virtual void takeDamage(float lifePointsLost, int direction);
};

} // namespace hivebreak
