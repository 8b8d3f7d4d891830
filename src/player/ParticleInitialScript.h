#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vec3.h"

namespace hivebreak {

class ChallengeManager;

// One particle of the character's entrance and exit spiral: turns clockwise around
// `centerPos` while its radius shrinks, and goes when the radius runs out or `ttl` passes.
class ParticleInitialScript : public engine::Component {
public:
    float radius = 24.0f;          // distance from the centre, units
    float initialPosition = 0.0f;  // angle in degrees (set by the character)
    float maxMovement = 6.0f;      // degrees turned per frame
    float radiusDecayValue = 1.0f; // units lost per frame
    float ttl = 1.0f;              // seconds before it removes itself
    engine::Vec3 centerPos{};      // the spiral's centre (set by the character)
    engine::Vec3 initialScale{1.0f, 1.0f, 1.0f};
    engine::ComponentRef<ChallengeManager> manager;

    static void describe(engine::ClassBuilder<ParticleInitialScript>& c);
    void onStart() override;
    void onFrame() override;
    void KillIt();

private:
    void place();
};

} // namespace hivebreak
