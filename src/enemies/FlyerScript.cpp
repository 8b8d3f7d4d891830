/*
 * Steers a flying enemy through its mover: flyToward eases the speed and moves, bounce flips
 * `direction` on contact, and faceHeading mirrors the art to match.
 */
#include "enemies/FlyerScript.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"

namespace hivebreak {

void FlyerScript::describe(engine::ClassBuilder<FlyerScript>& c) { c.field("runSpeed", &FlyerScript::runSpeed); }

void FlyerScript::onCreate() {
    controller = getComponent<platform::CharacterMover2D>();
    direction = {engine::Engine::instance().random().range(0, 2) == 0 ? 1.0f : -1.0f, -1.0f};
    faceHeading();
}

float FlyerScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void FlyerScript::faceHeading() {
    engine::Vec3 s = transform().localScale();
    if (s.x == direction.x) return;
    s.x = direction.x;
    transform().setLocalScale(s);
}

void FlyerScript::flyToward(engine::Vec2 target) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    // The frame time is the blend factor, so speed builds gradually: from rest toward 60, a frame
    // of 0.02 s gives 1.2.
    const float vx = engine::math::lerp(mover->velocity.x, target.x, dt);
    const float vy = engine::math::lerp(mover->velocity.y, target.y, dt);
    mover->move(engine::Vec3(vx, vy, mover->velocity.z) * dt);
}

void FlyerScript::bounce() {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    // Testing only the side it heads for keeps a lingering contact from flipping it straight back
    // on the next frame.
    if (direction.y < 0.0f ? mover->topCollision() : mover->isGrounded()) direction.y = -direction.y;
    if (direction.x < 0.0f ? mover->wallHitRight() : mover->wallHitLeft()) {
        direction.x = -direction.x;
        faceHeading();
    }
}

} // namespace hivebreak
