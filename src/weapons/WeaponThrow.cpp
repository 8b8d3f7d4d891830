/*
 * Sends a weapon that has left the hand tumbling away, then removes it. onStart detaches it and
 * derives direction and speed from its scale; onFrame passes that state to tumble, which updates
 * it in place until the delayed Kill.
 */
#include "weapons/WeaponThrow.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

HB_COMPONENT(WeaponThrow);

namespace {
constexpr float kLifetime = 0.8f;
constexpr float kFall = 4.0f; // how fast the upward step turns into a fall, per second
constexpr float kSpin = 2.0f;
} // namespace

void WeaponThrow::describe(engine::ClassBuilder<WeaponThrow>& c) {
    c.field("verticalSpeed", &WeaponThrow::verticalSpeed).field("horizontalSpeed", &WeaponThrow::horizontalSpeed);
    c.method("Kill", &WeaponThrow::Kill);
}

void WeaponThrow::onStart() {
    object().setParent(nullptr, true);
    invoke("Kill", kLifetime);
    render = getComponent<engine::render::Sprite>();
    // Scale 1 gives -1 and scale -1 gives 1. The cast drops fractions, so a size below 1 gives 0:
    // no sideways move and no spin.
    direction = -static_cast<int>(transform().localScale().x);
    horizontalSpeed *= static_cast<float>(direction);
    alpha = 1.0f;
}

void WeaponThrow::onFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    tumble(transform(), render.get(), verticalSpeed, horizontalSpeed, alpha, direction, -1.0f, dt);
}

void WeaponThrow::tumble(engine::Transform& t, engine::render::Sprite* sprite, float& verticalSpeed,
                         float& horizontalSpeed, float& alpha, int direction, float side, float dt) {
    // At 30 frames a second a speed of 1 loses about 0.13 per frame, so the rise turns into a fall
    // after about 0.25 s.
    verticalSpeed += -kFall * dt;
    horizontalSpeed = engine::math::lerp(horizontalSpeed, 0.0f, dt);
    // Each frame keeps 1 - dt of the value, so alpha is still about 0.44 when Kill comes at 0.8 s.
    alpha = engine::math::lerp(alpha, 0.0f, dt);
    if (sprite) sprite->color.a = alpha;
    const engine::Vec3 p = t.position();
    t.setPosition({p.x + side * horizontalSpeed, p.y + verticalSpeed, 0.0f});
    engine::Quaternion q = t.localRotation();
    q.z += kSpin * dt * static_cast<float>(direction);
    t.setLocalRotation(q);
}

void WeaponThrow::Kill() { object().remove(); }

} // namespace hivebreak
