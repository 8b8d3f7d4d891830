/*
 * Flies a spore along an arc: onEnable fixes the target and the first upward step, and onFrame
 * wears that step down while closing in sideways.
 */
#include "enemies/LittleSpore.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(LittleSpore);

void LittleSpore::describe(engine::ClassBuilder<LittleSpore>& c) {
    using S = LittleSpore;
    c.field("jumpImpulse", &S::jumpImpulse).field("gravity", &S::gravity).field("xAlignmentSpeed", &S::xAlignmentSpeed);
}

void LittleSpore::onEnable() {
    if (engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player))
        dest = player->transform().position();
    velocityY = jumpImpulse;
}

void LittleSpore::onFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    // At 9.8 the step shrinks from 10 to 0 in about 1.02 s, then turns negative and the spore
    // falls ever faster.
    velocityY -= gravity * dt;
    const engine::Vec3 at = transform().position();
    // Stops on dest.x without overshooting: at 200 units/s, a 0.02 s frame closes at most 4 units.
    const float x = engine::math::moveTowards(at.x, dest.x, xAlignmentSpeed * dt);
    // The rise is a step per frame (not per second) that gravity shrinks per second.
    transform().setPosition({x, at.y + velocityY, 0.0f});
}

void LittleSpore::onDisable() { velocityY = 0.0f; }

} // namespace hivebreak
