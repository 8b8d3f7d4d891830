#include "mission/Pressure.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(Pressure);

namespace {
constexpr float kJitter = 0.2f;     // world units each frame, either way
constexpr float kFallGravity = 9.8f; // gravity scale of the fall: a stone drops, it does not drift
} // namespace

void Pressure::describe(engine::ClassBuilder<Pressure>& c) {
    c.field("mask", &Pressure::mask).field("shakeTime", &Pressure::shakeTime);
    c.field("dissapearTime", &Pressure::dissapearTime).field("isFalling", &Pressure::isFalling);
    c.field("crumbleSound", &Pressure::crumbleSound);
    c.method("shake", &Pressure::shake).method("disappear", &Pressure::disappear);
}

void Pressure::onCreate() {
    if (auto* sprite = getComponent<engine::render::Sprite>()) spriteHeight = {0.0f, sprite->bounds().height / 2.0f};
    if (auto* area = getComponent<engine::physics::BoxCollider2D>())
        spriteWidth = area->size.x * std::abs(transform().lossyScale().x) / 2.0f;
    body = getComponent<engine::physics::Rigidbody2D>();
    if (body) body->sleep();
}

void Pressure::onFrame() {
    if (isFalling) return;
    const engine::Vec3 p = transform().position();
    const float w = spriteWidth;
    const float h = spriteHeight.y;
    // Two lines a quarter of the width either side of the middle, up through the sprite and
    // as far again above it, where the character's feet would be.
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vec2 from{p.x + side * w / 2.0f, p.y};
        const engine::Vec2 to{from.x, p.y + 2.0f * h};
        auto hit = engine::physics::Physics2D::linecast(from, to, mask);
        // One shake even when both lines see the character: a second would move the
        // place the platform drops back to.
        if (hit && hit.collider->object().compareTag(tags::Player)) {
            startSequence(shake());
            return;
        }
    }
}

engine::Sequence Pressure::shake() {
    isFalling = true;
    float t = 0.0f;
    const engine::Vec3 rest = transform().position();
    engine::Random& random = engine::Engine::instance().random();
    while (t <= shakeTime) {
        engine::Vec3 at = transform().position();
        at.x += random.range(-kJitter, kJitter);
        at.y = rest.y;
        at.z = 0.0f;
        transform().setPosition(at);
        t += engine::Engine::instance().time().deltaTime();
        co_await engine::nextFrame();
    }
    transform().setPosition(rest);
    // It breaks up as it drops.
    if (auto* animator = getComponent<engine::anim::Animator>()) animator->play("Crumble");
    if (crumbleSound)
        if (auto* audio = AudioManager::instance()) audio->PlaySound(crumbleSound);
    // Crumbled stone holds nothing up and lands on nothing: it drops through the arena and
    // takes whoever stood on it along.
    if (auto* area = getComponent<engine::physics::BoxCollider2D>()) {
        area->isTrigger = true;
        if (area->isInWorld()) area->refresh();
    }
    if (body) {
        body->wakeUp();
        body->setGravityScale(kFallGravity);
    }
    startSequence(disappear());
}

engine::Sequence Pressure::disappear() {
    co_await engine::waitSeconds(dissapearTime);
    platform::TemplatePool::instance().recycle(object());
}

} // namespace hivebreak
