/*
 * Turns a heading and a gravity pull into steps of a character mover. patrolMove works out this
 * frame's velocity from the mover's current one and hands it to moveBy, while wallTurn reads the
 * wall contacts and flips the heading through face. Without a mover these three do nothing.
 */
#include "enemies/WalkerScript.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"

namespace hivebreak {

void WalkerScript::describe(engine::ClassBuilder<WalkerScript>& c) {
    c.field("gravity", &WalkerScript::gravity).field("runSpeed", &WalkerScript::runSpeed);
}

void WalkerScript::onCreate() { controller = getComponent<platform::CharacterMover2D>(); }

void WalkerScript::onEnable() {
    face(engine::Engine::instance().random().range(0, 2) == 0 ? 1.0f : -1.0f);
}

// From v * v = 2 * height * |g|: height 0.5 under gravity -25 gives sqrt(25) = 5. The clamp to 0
// keeps sqrt off negative input, such as a positive height with positive gravity.
float WalkerScript::jumpSpeed(float height, float g) { return std::sqrt(std::max(0.0f, -2.0f * height * g)); }

float WalkerScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void WalkerScript::moveBy(float vx, float vy) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    mover->move(engine::Vec3(vx, vy, mover->velocity.z) * dt);
}

void WalkerScript::patrolMove(float blend) { patrolMove(blend, runSpeed); }

void WalkerScript::patrolMove(float blend, float speed) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    // The minus turns heading +1 into leftward travel: direction 1 at speed 8 aims for -8.
    const float vx = engine::math::lerp(mover->velocity.x, -direction * speed, blend);
    const float vy = mover->velocity.y + gravity * dt;
    moveBy(vx, vy);
}

void WalkerScript::wallTurn() {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const bool wallAhead = direction < 0.0f ? mover->wallHitRight() : mover->wallHitLeft();
    if (wallAhead && mover->isGrounded()) face(-direction);
}

void WalkerScript::face(float newDirection) {
    direction = newDirection;
    engine::Vec3 s = transform().localScale();
    s.x = direction;
    transform().setLocalScale(s);
}

} // namespace hivebreak
