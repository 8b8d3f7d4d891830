/*
 * Flies a boss round a timed loop in which each phase is a coroutine that ends by starting the
 * next. The course is held in the signs of `direction`, which the phases flip as they go, so their
 * order matters: one skipped phase would send a later flight the wrong way. The moving is done in
 * fly(), and protection and tint change together at the two ends of the sting phase.
 */
#include "enemies/QueenBeeScript.h"

#include <cmath>

#include "enemies/BossLife.h"
#include "enemies/MantisBulletScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "platform/CharacterMover2D.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(QueenBeeScript);

namespace {
constexpr int kDropPool = 5;
constexpr int kStingPool = 5;
// The sting phase's tint: red enough to read as "open" at a glance, light enough that the
// stripes still show through it.
constexpr engine::Rgba kOpenTint{1.0f, 0.3f, 0.3f, 1.0f};
} // namespace

void QueenBeeScript::describe(engine::ClassBuilder<QueenBeeScript>& c) {
    using Q = QueenBeeScript;
    c.field("runSpeed", &Q::runSpeed).field("introTime", &Q::introTime);
    c.field("stingTime", &Q::stingTime).field("timeBetweenStings", &Q::timeBetweenStings);
    c.field("flyUpTime", &Q::flyUpTime).field("flyDownTime", &Q::flyDownTime);
    c.field("flyOverTime", &Q::flyOverTime).field("timeBetweenDrops", &Q::timeBetweenDrops);
    c.field("stingSpeed", &Q::stingSpeed);
    c.field("drop", &Q::drop).field("sting", &Q::sting).field("direction", &Q::direction);
    c.field("bossMusic", &Q::bossMusic).field("dropSound", &Q::dropSound);
    c.field("stingSound", &Q::stingSound).field("exposedSound", &Q::exposedSound);
}

void QueenBeeScript::onCreate() {
    controller = getComponent<platform::CharacterMover2D>();
    life = getComponent<BossLife>();
    // Overwrites whatever the registered field held: the first loop has to begin with a rise, then
    // a crossing to the right.
    direction = engine::Vec2(-1.0f, -1.0f);
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    pools.createPool(drop, kDropPool);
    pools.createPool(sting, kStingPool);
    faceDirection();
    if (bossMusic)
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
    machine_.setState(*this, States::Intro, introBehavior());
}

float QueenBeeScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void QueenBeeScript::setProtected(bool on) {
    if (BossLife* l = life.get()) l->isProtected = on;
}

void QueenBeeScript::setRed(bool red) {
    if (auto* s = getComponent<engine::render::Sprite>()) s->material.color = red ? kOpenTint : engine::Rgba::white();
    // Hanging, the wings slow and the sting shows.
    if (auto* a = getComponent<engine::anim::Animator>()) a->play(red ? "QueenBeeSting" : "QueenBeeFly");
}

void QueenBeeScript::faceDirection() {
    engine::Vec3 s = transform().localScale();
    // The flight sign doubles as the horizontal scale, so it has to stay 1 or -1 or the sprite is
    // stretched.
    s.x = direction.x;
    transform().setLocalScale(s);
}

void QueenBeeScript::play(const AudioManager::Clip& clip) const {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
}

void QueenBeeScript::fly(bool horizontal, float target, float dt) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    engine::Vec3 v = mover->velocity;
    // The frame time is the share of the gap closed: from 0 toward 1, a 0.02 s frame gives 0.02,
    // so the speed builds slowly. The other axis keeps the speed the mover has.
    if (horizontal) v.x = engine::math::lerp(v.x, target, dt);
    else v.y = engine::math::lerp(v.y, target, dt);
    mover->move(engine::Vec3(v.x, v.y, 0.0f) * dt);
}

void QueenBeeScript::dropBomb() {
    if (platform::TemplatePool::instance().take(drop, transform().position())) play(dropSound);
}

void QueenBeeScript::fireSting() {
    const engine::Vec3 from = transform().position();
    engine::SceneObject* s = platform::TemplatePool::instance().take(sting, from);
    if (!s) return;
    play(stingSound);
    // Straight at where the player stands now, or straight down without one.
    engine::Vec2 aim(0.0f, -1.0f);
    if (engine::SceneObject* p = engine::Engine::instance().findWithTag(tags::Player)) {
        const engine::Vec3 to = p->transform().position();
        const engine::Vec2 d(to.x - from.x, to.y - from.y);
        const float len = std::hypot(d.x, d.y);
        // Normalised so that distance doesn't change the speed: an offset of (3, -4) has length 5
        // and aims (0.6, -0.8), or (1.8, -2.4) at the default speed. A zero offset would divide by
        // zero, so it keeps the downward aim.
        if (len > 0.0f) aim = engine::Vec2(d.x / len, d.y / len);
    }
    if (auto* flight = s->getComponent<MantisBulletScript>()) flight->velocity = aim * stingSpeed;
}

engine::Sequence QueenBeeScript::introBehavior() {
    setProtected(true);
    float time = 0.0f;
    while (time < introTime) {
        engine::Log::chatter("is in intro");
        time += deltaTime();
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::Rise, upBehavior());
}

engine::Sequence QueenBeeScript::upBehavior() {
    setProtected(true);
    setRed(false);
    float time = 0.0f;
    while (time < flyUpTime) {
        const float dt = deltaTime();
        fly(false, -direction.y * runSpeed, dt);
        time += dt;
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::Cross, flyAndDropBehavior());
}

engine::Sequence QueenBeeScript::flyAndDropBehavior() {
    // Turned here so that the descent after this crossing heads down; launchStingsBehavior() turns
    // it back for the next rise.
    direction.y = -direction.y;
    float time = 0.0f;
    float bombTimer = 0.0f;
    while (time < flyOverTime) {
        const float dt = deltaTime();
        fly(true, -direction.x * runSpeed, dt);
        bombTimer += dt;
        // The timer restarts from 0, so any overshoot is lost. At 0.03 s frames it fires at 0.51
        // s, then again at 1.02 s, which gives two bombs in the default crossing.
        if (bombTimer >= timeBetweenDrops) {
            bombTimer = 0.0f;
            dropBomb();
        }
        time += dt;
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::Descend, downBehavior());
}

engine::Sequence QueenBeeScript::downBehavior() {
    // Set for the return crossing and shown at once by turning the sprite.
    direction.x = -direction.x;
    faceDirection();
    float time = 0.0f;
    while (time < flyDownTime) {
        const float dt = deltaTime();
        fly(false, -direction.y * runSpeed, dt);
        time += dt;
        co_await engine::nextFrame();
    }
    // Left over, the downward speed would be what the next rise starts easing from.
    if (platform::CharacterMover2D* mover = controller.get()) mover->velocity.y = 0.0f;
    machine_.setState(*this, States::Sting, launchStingsBehavior());
}

engine::Sequence QueenBeeScript::launchStingsBehavior() {
    setProtected(false);
    direction.y = -direction.y;
    setRed(true);
    play(exposedSound);
    float t = 0.0f;
    while (t <= stingTime) {
        t += deltaTime();
        // Waiting first gives the player half a second before the first sting. With 0.02 s frames
        // t reads 0.52, 1.04, 1.56, 2.08, so four stings fly.
        co_await engine::waitSeconds(timeBetweenStings);
        t += timeBetweenStings;
        fireSting();
    }
    machine_.setState(*this, States::Rise, upBehavior());
}

} // namespace hivebreak
