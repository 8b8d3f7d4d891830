/*
 * Moves by a fixed step each frame until a timer set at wake returns it to the pool.
 */
#include "enemies/DWormFrontBullet.h"

#include "engine/Transform.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(DWormFrontBullet);

namespace {
constexpr float kLifeSeconds = 2.0f;
} // namespace

void DWormFrontBullet::describe(engine::ClassBuilder<DWormFrontBullet>& c) {
    c.field("velocity", &DWormFrontBullet::velocity);
    c.method("expire", &DWormFrontBullet::expire);
}

void DWormFrontBullet::onEnable() { invoke("expire", kLifeSeconds); }

// Not scaled by frame time: a step of 3 covers 90 pixels a second at 30 frames, 180 at 60.
void DWormFrontBullet::onFrame() { transform().translate(engine::Vec3(velocity.x, velocity.y, 0.0f)); }

void DWormFrontBullet::expire() {
    // Drops the pending timer when expire is called early.
    cancelInvoke("expire");
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
