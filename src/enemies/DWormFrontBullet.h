#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace hivebreak {

// A short-lived thing the worm throws off: steps by a fixed amount every frame and goes back
// to its pool 2 s after it comes out (the worm's sparks).
class DWormFrontBullet : public engine::Component {
public:
    engine::Vec2 velocity{};  // step per frame, pixels; (0, 0) until setVelocity

    static void describe(engine::ClassBuilder<DWormFrontBullet>& c);
    void onEnable() override;
    void onFrame() override;

    // Sets the step per frame, pixels.
    void setVelocity(float x, float y) { velocity = {x, y}; }
    // Back to the pool (removed if no pool holds it).
    void expire();
};

} // namespace hivebreak
