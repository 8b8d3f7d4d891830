/*
 * Runs a boss fight as a chain of coroutines: each phase waits out its time, then hands the state
 * machine the sequence of the next, so shooting leads to a pause, then to rounds of crouch and
 * leap, and back to shooting. The introduction stands apart: it is started directly, and the first
 * ring is cued by StartAttackLogic(), so the two can overlap. Beside the phases, onFrame() adds
 * gravity and turns the sprite. The phases share currentJumpCount, playerPos and the life's
 * isProtected flag.
 */
#include "enemies/MantisScript.h"

#include <cmath>

#include "enemies/BossLife.h"
#include "enemies/MantisBulletScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/CharacterMover2D.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(MantisScript);

namespace {
constexpr int kBulletPool = 16;
constexpr int kSparkPool = 10;
constexpr float kSparkRate = 0.2f;      // seconds between two sparks
constexpr float kAttackDelay = 2.0f;    // from the intro's cue to the first ring
constexpr float kPauseSeconds = 0.5f;   // the last ring clears the mantis before it crouches
} // namespace

void MantisScript::describe(engine::ClassBuilder<MantisScript>& c) {
    using M = MantisScript;
    c.field("gravity", &M::gravity).field("introWaitingTime", &M::introWaitingTime);
    c.field("attackingTime", &M::attackingTime).field("idleTime", &M::idleTime);
    c.field("jumpyWaitTime", &M::jumpyWaitTime).field("timeBetweenBulletRounds", &M::timeBetweenBulletRounds);
    c.field("numberOfBullets", &M::numberOfBullets).field("bulletsVelocity", &M::bulletsVelocity);
    c.field("mantisBullets", &M::mantisBullets).field("changingAngles", &M::changingAngles);
    c.field("ProjectileEmissionPoint", &M::ProjectileEmissionPoint).field("attackParticles", &M::attackParticles);
    c.field("jumpImpulse", &M::jumpImpulse).field("xAlignmentSpeed", &M::xAlignmentSpeed);
    c.field("totalJumps", &M::totalJumps);
    c.field("bossMusic", &M::bossMusic).field("bossSound", &M::bossSound);
    c.field("shootSound", &M::shootSound).field("jumpSound", &M::jumpSound);
    // RealStartAttack and CreateSparks are also named by string in the invoke calls below, so a
    // rename has to change both places.
    c.method("DoShake", &M::DoShake).method("StartAttackLogic", &M::StartAttackLogic);
    c.method("RealStartAttack", &M::RealStartAttack).method("CreateSparks", &M::CreateSparks);
}

void MantisScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    controller = getComponent<platform::CharacterMover2D>();
    life = getComponent<BossLife>();
    anim = getComponent<engine::anim::Animator>();

    // It arrives facing the middle of the screen.
    if (engine::render::Camera* cam = engine::render::Camera::main()) {
        const float screenX = cam->worldToScreen(transform().position()).x;
        // At scale 1 the sprite looks left, so the left half gets -1. On a 320 pixel wide screen,
        // x = 100 is at most 160 and turns it to the right; the exact middle counts as left.
        faceX(screenX <= 0.5f * static_cast<float>(engine::render::Camera::screenWidth()) ? -1.0f : 1.0f);
    }

    platform::TemplatePool& pools = platform::TemplatePool::instance();
    pools.createPool(mantisBullets, kBulletPool);
    pools.createPool(attackParticles, kSparkPool);

    shake = getComponent<ScreenShake>();
    if (controller)
        wallSub_ = controller->collisionEvent.subscribe(
            [this](const engine::physics::RaycastHit2D& hit) { onControllerCollider(hit); });
    player = e.findWithTag(tags::Player);

    machine_.enter(States::Intro);
    // Started outside the machine, with its handle kept, so that entering Shooting leaves it
    // running and InitJump() can end it.
    intro_ = startSequence(introBehavior());
    play(bossSound);
}

void MantisScript::onFrame() {
    // Gravity in every phase, with no friction: a landing mantis slides on to the next wall.
    if (platform::CharacterMover2D* mover = controller.get()) {
        const float dt = deltaTime();
        const engine::Vec3 v = mover->velocity;
        // The only place gravity is added: Jump() moves with the vertical speed as it is, and
        // adding it there too would pull twice in one frame.
        mover->move(engine::Vec3(v.x, v.y + gravity * dt, v.z) * dt);
    }
    if (playing()) {
        if (engine::SceneObject* p = player.get()) faceX(transform().position().x < p->transform().position().x ? -1.0f : 1.0f);
    }
}

void MantisScript::faceX(float sign) {
    engine::Vec3 s = transform().localScale();
    s.x = sign;
    transform().setLocalScale(s);
}

bool MantisScript::playing() const { return manager && manager->isGamePlaying; }

float MantisScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void MantisScript::play(const AudioManager::Clip& clip) const {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
}

void MantisScript::playAnimation(const char* state) {
    if (engine::anim::Animator* a = anim.get()) a->play(state);
}

void MantisScript::DoShake() {
    if (BossLife* l = life.get()) l->RemovePlayerShield();
    if (ScreenShake* s = shake.get()) s->setCameraShake();
}

void MantisScript::StartAttackLogic() { invoke("RealStartAttack", kAttackDelay); }

void MantisScript::RealStartAttack() { machine_.setState(*this, States::Shooting, attackBehavior()); }

void MantisScript::CreateSparks() {
    engine::SceneObject* at = ProjectileEmissionPoint.get();
    if (!attackParticles || !at) return;
    platform::TemplatePool::instance().take(attackParticles, at->transform().position());
}

void MantisScript::onControllerCollider(const engine::physics::RaycastHit2D& hit) {
    if (hit.normal.y == 1.0f) return;
    // Exact comparisons let only a vertical wall through: a slope with a normal of (0.6, 0.8)
    // matches neither test. The vertical speed is left alone, so the mantis still falls along the
    // wall.
    if (hit.normal.x == 1.0f || hit.normal.x == -1.0f) {
        engine::Log::debug("collision");
        if (platform::CharacterMover2D* mover = controller.get()) mover->velocity.x = 0.0f;
    }
}

engine::Sequence MantisScript::introBehavior() {
    float time = 0.0f;
    playAnimation("MantisTeleportingBack");
    invokeRepeating("CreateSparks", kSparkRate, kSparkRate);
    while (time <= introWaitingTime) {
        if (BossLife* l = life.get()) l->isProtected = true;
        time += deltaTime();
        co_await engine::nextFrame();
    }
    if (ScreenShake* s = shake.get()) s->setCameraShake();
    play(shootSound);
    if (bossMusic)
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
}

void MantisScript::fireRing() {
    // Stepping before reading makes the initial -1 select entry 0. With three angles the rings use
    // 0, 1, 2, 0 and so on; an empty list leaves initialBulletAngle unchanged.
    if (!changingAngles.empty()) {
        changingIndex += 1;
        if (changingIndex >= static_cast<int>(changingAngles.size())) changingIndex = 0;
        initialBulletAngle = static_cast<float>(changingAngles[static_cast<std::size_t>(changingIndex)]);
    }
    engine::SceneObject* at = ProjectileEmissionPoint.get();
    const engine::Vec3 from = at ? at->transform().position() : transform().position();
    // A full turn is split evenly: 8 bullets and a first angle of 10 give 10, 55, 100 up to 325
    // degrees. A count of 0 skips the loop and with it the division; 2.5 would fire three bullets,
    // 144 degrees apart.
    for (int i = 0; static_cast<float>(i) < numberOfBullets; ++i) {
        const float theta = engine::math::radians(360.0f / numberOfBullets * static_cast<float>(i) + initialBulletAngle);
        if (engine::SceneObject* b = platform::TemplatePool::instance().take(mantisBullets, from))
            if (auto* bullet = b->getComponent<MantisBulletScript>())
                bullet->velocity = engine::Vec2(std::cos(theta), std::sin(theta)) * bulletsVelocity;
        play(shootSound);
    }
}

engine::Sequence MantisScript::attackBehavior() {
    float time = 0.0f;
    playAnimation("MantisVulnerable");
    // Time is counted, not measured: each round adds one frame time and the wait. With the
    // defaults and frames of 0.02 s it reads 0.52, 1.04, 1.56 and 2.08, so four rings are fired.
    while (time <= attackingTime) {
        if (BossLife* l = life.get()) l->isProtected = true;
        fireRing();
        time += deltaTime();
        co_await engine::waitSeconds(timeBetweenBulletRounds);
        time += timeBetweenBulletRounds;
    }
    currentJumpCount = 0;
    machine_.setState(*this, States::Pause, WaitForBulletsEnd());
}

engine::Sequence MantisScript::WaitForBulletsEnd() {
    float timer = 0.0f;
    while (timer <= kPauseSeconds) {
        timer += deltaTime();
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::Crouch, InitJump());
}

engine::Sequence MantisScript::InitJump() {
    float time = 0.0f;
    // An introduction still running writes isProtected = true every frame and would undo the
    // opening made below.
    stopSequence(intro_);
    // Ends the sparks of the introduction or of the previous last leap before a new repeat may
    // start. With three leaps the count reads 0, 1, 2 at the crouches, so the new one starts at
    // the third.
    cancelInvoke("CreateSparks");
    // Sparks warn of the last leap and run on through the next rings.
    if (currentJumpCount == totalJumps - 1) invokeRepeating("CreateSparks", kSparkRate, kSparkRate);
    while (time <= jumpyWaitTime) {
        // Stays false through the leap as well, because Jump() doesn't touch it; attackBehavior()
        // raises it again.
        if (BossLife* l = life.get()) l->isProtected = false;
        if (playing()) {
            // Overwritten each frame, so the leap steers for where the player was when the crouch
            // ended, not where they go afterwards.
            if (engine::SceneObject* p = player.get()) playerPos.x = p->transform().position().x;
        } else {
            // Play has ended, so the chain of phases ends here and no later one is queued, while
            // onFrame() keeps applying gravity.
            machine_.stop(*this);
            stopAllSequences();
            co_return;
        }
        time += deltaTime();
        co_await engine::nextFrame();
    }
    playAnimation("MantisAttacking");
    machine_.setState(*this, States::Leap, Jump());
}

engine::Sequence MantisScript::Jump() {
    // Counted at take-off, so the check at the end includes this leap: 1 and 2 of 3 go back to the
    // crouch, 3 goes to the shooting.
    currentJumpCount += 1;
    float time = 0.0f;
    if (platform::CharacterMover2D* mover = controller.get()) mover->velocity.y = jumpImpulse;
    play(jumpSound);
    while (time <= idleTime) {
        const float dt = deltaTime();
        if (platform::CharacterMover2D* mover = controller.get()) {
            float vx = mover->velocity.x;
            // Steering acts only in the air; on the ground the speed is kept, which gives the
            // slide. At 5 pixels/s^2 a 0.02 s frame changes it by 0.1 pixels/s, and past the
            // recorded x the sign flips and brakes it.
            if (!mover->isGrounded()) vx += xAlignmentSpeed * dt * (playerPos.x < transform().position().x ? -1.0f : 1.0f);
            mover->move(engine::Vec3(vx, mover->velocity.y, mover->velocity.z) * dt);
        }
        time += dt;
        co_await engine::nextFrame();
    }
    if (currentJumpCount < totalJumps) {
        machine_.setState(*this, States::Crouch, InitJump());
    } else {
        currentJumpCount = 0;
        machine_.setState(*this, States::Shooting, attackBehavior());
    }
}

} // namespace hivebreak
