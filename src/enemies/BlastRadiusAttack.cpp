/*
 * Widens its object every frame, can tint the sprite on the way, and removes the object once its x
 * scale reaches the limit.
 */
#include "enemies/BlastRadiusAttack.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

HB_COMPONENT(BlastRadiusAttack);

void BlastRadiusAttack::describe(engine::ClassBuilder<BlastRadiusAttack>& c) {
    c.field("newRadiusSize", &BlastRadiusAttack::newRadiusSize).field("scaleSpeed", &BlastRadiusAttack::scaleSpeed);
    c.field("shouldBecomeRed", &BlastRadiusAttack::shouldBecomeRed).field("color", &BlastRadiusAttack::color);
}

void BlastRadiusAttack::onFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    const engine::Vec3 s = transform().localScale();
    // Growth compounds: at scaleSpeed 1 and a frame of 0.02 s, a scale of 1 becomes 1.02, then
    // 1.0404. A scale of 0 would never grow.
    transform().setLocalScale(s + s * (scaleSpeed * dt));
    if (shouldBecomeRed) {
        if (auto* sprite = getComponent<engine::render::Sprite>())
            sprite->color = engine::math::lerp(sprite->color, color, dt);
    }
    if (transform().localScale().x >= newRadiusSize) object().remove();
}

} // namespace hivebreak
