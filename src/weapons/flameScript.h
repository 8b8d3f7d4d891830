#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/ObjectRef.h"
#include "engine/Vec2.h"

namespace hivebreak {

class ChallengeManager;

// A flame puff: drifts forward, burns every enemy it passes through, stops at walls.
class flameScript : public engine::Component {
public:
    engine::LayerMask platformMask = engine::LayerMask::none(); // what stops it, just ahead
    float speed = 0.0f;  // units per second
    float damage = 1.0f;
    float direction = 1.0f;
    engine::Vec2 verticalRandomness;
    float randomV = 0.0f;
    int horiranDom = 0; // -1 spins, 0 does not
    bool shouldMove = true;
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<flameScript>& c);
    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(engine::physics::Collider& other) override;
    void killIt();
};

} // namespace hivebreak
