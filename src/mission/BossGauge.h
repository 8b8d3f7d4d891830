#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

class BossLife;

// The mission gauge as a boss drives it: the boss fills it up to its life, then hands itself
// over and the gauge follows its life. The HUD's gauge implements it, so bosses drive it
// without depending on the HUD.
class BossGauge : public engine::Component {
public:
    engine::ComponentRef<BossLife> boss; // set by the boss once its gauge is full
    float initialLife = 0.0f;            // the boss life shown while filling, then its full life (life points)

    // Sets the gauge's maximum (life points).
    virtual void setMaximum(float maximum) = 0;
};

} // namespace hivebreak
