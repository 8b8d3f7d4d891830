/*
 * Moves one pooled drop with a sequence instead of a frame callback. Each wake draws a new speed
 * and size, starts the fall and sets the timer that ends it. Kill then stops the sequence, clears
 * what the wake had set and returns the drop.
 */
#include "enemies/BloodParticle.h"

#include "effects/RecycleScript.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(BloodParticle);

namespace {
constexpr float kLifeSeconds = 0.8f;
constexpr float kFall = 4.0f; // per second, in units per frame step
} // namespace

void BloodParticle::describe(engine::ClassBuilder<BloodParticle>& c) { c.method("Kill", &BloodParticle::Kill); }

void BloodParticle::onCreate() {
    render = getComponent<engine::render::Sprite>();
    recycle = getComponent<RecycleScript>();
}

void BloodParticle::onEnable() {
    engine::Random& random = engine::Engine::instance().random();
    invoke("Kill", kLifeSeconds);
    horizontalSpeed = random.range(-2.0f, 2.0f);
    // The range leans upward, so most drops rise a little before they fall.
    verticalSpeed = random.range(-1.0f, 3.0f);
    const float size = random.range(0.5f, 2.0f);
    transform().setLocalScale({size, size, size});
    // The handle is kept because Fall loops without end, and Kill needs it to stop the loop.
    falling_ = startSequence(Fall());
}

engine::Sequence BloodParticle::Fall() {
    engine::Time& time = engine::Engine::instance().time();
    while (true) {
        const float dt = time.deltaTime();
        // At a frame of 0.02 s this takes 0.08 off the upward speed on each pass.
        verticalSpeed -= kFall * dt;
        horizontalSpeed = engine::math::lerp(horizontalSpeed, 0.0f, dt);
        const engine::Vec3 p = transform().position();
        // The speeds are steps per pass and are not multiplied by dt, so the distance covered
        // depends on the number of passes.
        transform().setPosition({p.x + horizontalSpeed, p.y + verticalSpeed, 0.0f});
        co_await engine::waitSeconds(dt);
    }
}

void BloodParticle::Kill() {
    stopSequence(falling_);
    horizontalSpeed = 0.0f;
    verticalSpeed = 0.0f;
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (recycle) recycle->Clean();
    else platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
