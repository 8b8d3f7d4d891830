/*
 * Throws a pooled spore at a fixed interval while enabled, aimed at where the player is at that
 * moment. onEnable starts the repeat and the swell animation together, and launch restarts the
 * animation to keep the two in step. Apart from this, onFrame lets the pod fall through its mover.
 */
#include "enemies/SporeLaunching.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(SporeLaunching);

namespace {
constexpr int kSporePoolSize = 10;
constexpr float kThrowEvery = 2.0f;         // seconds between throws, the first as long after it comes out
constexpr const char* kPodState = "SporePod"; // one swell and throw, as long as kThrowEvery
} // namespace

void SporeLaunching::describe(engine::ClassBuilder<SporeLaunching>& c) {
    using S = SporeLaunching;
    c.field("spore", &S::spore).field("throwSpeed", &S::throwSpeed).field("maxSideSpeed", &S::maxSideSpeed);
    c.field("throwHeight", &S::throwHeight).field("gravity", &S::gravity).field("launchSound", &S::launchSound);
    // onEnable and onDisable refer to this method by the same string, so the names must change
    // together.
    c.method("launch", &S::launch);
}

void SporeLaunching::onCreate() {
    controller = getComponent<platform::CharacterMover2D>();
    anim = getComponent<engine::anim::Animator>();
    platform::TemplatePool::instance().createPool(spore, kSporePoolSize);
}

void SporeLaunching::onEnable() {
    invokeRepeating("launch", kThrowEvery, kThrowEvery);
    if (anim) anim->restart(kPodState);
}

void SporeLaunching::onDisable() { cancelInvoke("launch"); }

void SporeLaunching::onFrame() {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = engine::Engine::instance().time().deltaTime();
    // Gravity is multiplied by the frame time twice, once to become speed and once to become
    // distance.
    mover->move(engine::Vec3(0.0f, mover->velocity.y + gravity * dt, 0.0f) * dt);
}

float SporeLaunching::sideSpeed(float from, float to, float up, float g) const {
    if (g >= 0.0f || up <= 0.0f) return 0.0f;
    // The time up and back down to the starting height is 2 * up / -g. With up 180 and g -600 that
    // is 0.6 s, so a player 30 units away needs 50 units/s; one 60 away would need 100, is held to
    // 90, and the spore falls short.
    const float flight = 2.0f * up / -g;
    return std::clamp((to - from) / flight, -maxSideSpeed, maxSideSpeed);
}

void SporeLaunching::launch() {
    engine::Engine& e = engine::Engine::instance();
    const engine::Vec3 at = transform().position() + engine::Vec3(0.0f, throwHeight, 0.0f);
    engine::SceneObject* thrown = platform::TemplatePool::instance().take(spore, at, {});
    // The swell starts over with every throw, so the pod is empty just as the spore leaves.
    if (anim) anim->restart(kPodState);
    if (!thrown) return;
    auto* body = thrown->getComponent<engine::physics::Rigidbody2D>();
    if (!body) return;
    float vx = e.random().range(-maxSideSpeed, maxSideSpeed);
    if (engine::SceneObject* player = e.findWithTag(tags::Player)) {
        // The body's own gravity scale is included so that the computed flight matches its real
        // fall.
        const float g = engine::physics::Physics2D::instance().settings().gravity.y * body->gravityScale;
        vx = sideSpeed(at.x, player->transform().position().x, throwSpeed, g);
    }
    body->setVelocity({vx, throwSpeed});
    if (launchSound) {
        if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(launchSound);
    }
}

} // namespace hivebreak
