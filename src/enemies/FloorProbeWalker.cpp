/*
 * Adds a floor check to the walker: a sequence started on each enable keeps casting a ray down
 * from the front edge, and noFloorAhead is called when it misses while the mover is grounded.
 */
#include "enemies/FloorProbeWalker.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

void FloorProbeWalker::describe(engine::ClassBuilder<FloorProbeWalker>& c) {
    c.inherit<WalkerScript>();
    c.field("platformMask", &FloorProbeWalker::platformMask);
    c.field("probeSize", &FloorProbeWalker::probeSize);
}

void FloorProbeWalker::onCreate() {
    WalkerScript::onCreate();
    if (auto* own = getComponent<engine::render::Sprite>()) sprite = own->image;
}

void FloorProbeWalker::onEnable() {
    WalkerScript::onEnable();
    startSequence(FloorProbe());
}

engine::Sequence FloorProbeWalker::FloorProbe() {
    while (true) {
        probe();
        co_await engine::waitSeconds(deltaTime());
    }
}

void FloorProbeWalker::probe() {
    float w = sprite ? static_cast<float>(sprite->frameWidth()) : 0.0f;
    float h = sprite ? static_cast<float>(sprite->frameHeight()) : 0.0f;
    // Both sides must be positive for probeSize to count: 40 by 0 falls back to the sprite's
    // frame, or to the box without a sprite.
    if (probeSize.x > 0.0f && probeSize.y > 0.0f) {
        w = probeSize.x;
        h = probeSize.y;
    } else if (!sprite) {
        // No art to measure: the mover's box stands in for it.
        if (auto* box = getComponent<engine::physics::BoxCollider2D>()) {
            w = box->size.x;
            h = box->size.y;
        }
    }
    const engine::Vec3 at = transform().position();
    // From the front edge: the art faces left, so with scale +1 the front is at -x.
    const engine::Vec2 origin{at.x - 0.5f * w * transform().localScale().x, at.y};
    // At x 100 with width 40, scale +1 casts from x 80 and scale -1 from x 120.
    floorCheck = engine::physics::Physics2D::raycast(origin, {0.0f, -1.0f}, h, platformMask);
    platform::CharacterMover2D* mover = controller.get();
    // In the air a miss is normal, so it counts only while grounded.
    if (!floorCheck && mover && mover->isGrounded()) noFloorAhead();
}

} // namespace hivebreak
