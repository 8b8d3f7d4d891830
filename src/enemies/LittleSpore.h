#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace hivebreak {

// The spore bug's little spore: a hop that rises by a step each frame, the step shrinking
// under gravity, while it slides toward where the player stood when it was spat. Its bomb
// (BeeGrenadeScript on the same object) decides how it ends.
class LittleSpore : public engine::Component {
public:
    float jumpImpulse = 10.0f;      // upward step per frame at the start, world units
    float gravity = 9.8f;           // how much the step shrinks per second, world units/frame/s
    float xAlignmentSpeed = 200.0f; // sideways homing speed, world units/s
    engine::Vec3 dest{};            // the player's position at the spit (kept when there is none)
    float velocityY = 0.0f;         // the current upward step per frame, world units

    static void describe(engine::ClassBuilder<LittleSpore>& c);
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
};

} // namespace hivebreak
