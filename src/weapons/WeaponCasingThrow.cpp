/*
 * Animates a spent casing from the moment its pooled copy is enabled. onEnable starts both the
 * Kill timer and the Fly sequence, which moves the casing through WeaponThrow::tumble, and the
 * weapon sets the side through SetDirection. Kill ends the flight and restores the starting
 * values, so the copy can be thrown again.
 */
#include "weapons/WeaponCasingThrow.h"

#include "effects/RecycleScript.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "platform/TemplatePool.h"
#include "weapons/WeaponThrow.h"

namespace hivebreak {

HB_COMPONENT(WeaponCasingThrow);

namespace {
constexpr float kLifetime = 1.2f;
} // namespace

void WeaponCasingThrow::describe(engine::ClassBuilder<WeaponCasingThrow>& c) {
    c.field("verticalSpeed", &WeaponCasingThrow::verticalSpeed)
        .field("horizontalSpeed", &WeaponCasingThrow::horizontalSpeed);
    c.method("SetDirection", &WeaponCasingThrow::SetDirection).method("Kill", &WeaponCasingThrow::Kill);
}

// Keeps the configured speed for Kill to restore. The horizontal one needs no copy, as
// SetDirection overwrites it at each shot.
void WeaponCasingThrow::onCreate() { startVerticalSpeed_ = verticalSpeed; }

void WeaponCasingThrow::onEnable() {
    invoke("Kill", kLifetime);
    render = getComponent<engine::render::Sprite>();
    recycle = getComponent<RecycleScript>();
    alpha = 1.0f;
    flight_ = startSequence(Fly());
}

void WeaponCasingThrow::SetDirection(int x) {
    direction = x;
    horizontalSpeed = static_cast<float>(x);
}

engine::Sequence WeaponCasingThrow::Fly() {
    engine::Time& time = engine::Engine::instance().time();
    // The loop has no end of its own; Kill stops it through flight_.
    while (true) {
        const float dt = time.deltaTime();
        // Nothing moves while the game is paused.
        if (dt <= 0.0f) {
            co_await engine::nextFrame();
            continue;
        }
        WeaponThrow::tumble(transform(), render.get(), verticalSpeed, horizontalSpeed, alpha, direction, 1.0f, dt);
        co_await engine::waitSeconds(dt);
    }
}

void WeaponCasingThrow::Kill() {
    stopSequence(flight_);
    alpha = 1.0f;
    verticalSpeed = startVerticalSpeed_;
    if (recycle) recycle->Clean();
    else platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
