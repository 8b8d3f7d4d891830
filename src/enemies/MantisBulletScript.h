#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace hivebreak {

// One bullet of the mantis's ring: flies straight by a fixed step each frame and goes back to
// its pool when its time is up. What it does to the player is its tag's business.
class MantisBulletScript : public engine::Component {
public:
    engine::Vec2 velocity{};  // displacement per frame in its own axes, pixels; set by the mantis
    float ttl = 3.0f;         // seconds out before it goes back to the pool

    static void describe(engine::ClassBuilder<MantisBulletScript>& c);
    void onEnable() override;
    void onFrame() override;

    // Back to the pool (removed if no pool holds it).
    void destroyBullet();
};

} // namespace hivebreak
