/*
 * Runs a boss as a set of sequences that hand `machine_` the next state. Walking leads to a charge
 * when look finds the player, or to a volley when it finds a wall. A charge ends in a stun or back
 * in the walk; the stun leads to the volley, after which the beetle turns round. onFrame applies
 * gravity beside the states' own moves. Wall contacts arrive through onControllerCollider, where
 * `isWalking` and `isRamming` decide whether they turn or stun it.
 */
#include "enemies/Kabuto.h"

#include <cmath>

#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(Kabuto);

namespace {
constexpr int kGrenadePool = 10;
// Each grenade of a volley flies farther and higher than the last, until the ranges wrap.
constexpr float kThrowStepX = 50.0f;
constexpr float kThrowStepY = 20.0f;

// The first collider a ray meets, when it carries `tag` and is not an enemy (the beetle sees
// through nothing, but an enemy in the way hides what is behind it).
bool sees(engine::Vec2 from, float dir, int length, engine::LayerMask mask, std::string_view tag) {
    const engine::physics::RaycastHit2D hit =
        engine::physics::Physics2D::raycast(from, {dir, 0.0f}, static_cast<float>(length), mask);
    if (!hit) return false;
    const engine::SceneObject& o = hit.collider->object();
    return !o.compareTag(tags::Enemy) && o.compareTag(tag);
}
} // namespace

void Kabuto::describe(engine::ClassBuilder<Kabuto>& c) {
    using K = Kabuto;
    c.field("defaultMask", &K::defaultMask).field("playerCheckDistance", &K::playerCheckDistance);
    c.field("wallCheckDistance", &K::wallCheckDistance).field("rayNumber", &K::rayNumber);
    c.field("rayNDistance", &K::rayNDistance).field("introTime", &K::introTime).field("stunnedTime", &K::stunnedTime);
    c.field("attackTime", &K::attackTime).field("timeBetweenAttacks", &K::timeBetweenAttacks);
    c.field("ramTime", &K::ramTime).field("ramPreparingTime", &K::ramPreparingTime);
    c.field("runSpeed", &K::runSpeed).field("ramSpeed", &K::ramSpeed).field("jumpHeight", &K::jumpHeight);
    c.field("gravity", &K::gravity).field("throwRangeX", &K::throwRangeX).field("throwRangeY", &K::throwRangeY);
    c.field("grenade", &K::grenade).field("head", &K::head);
    c.field("bossMusic", &K::bossMusic).field("bossSound", &K::bossSound);
    c.field("shootSound", &K::shootSound).field("wallRam", &K::wallRam);
    c.method("IntroState", &K::IntroState).method("DoShake", &K::DoShake).method("StartLogic", &K::StartLogic);
}

void Kabuto::onCreate() {
    manager = ChallengeManager::find();
    controller = getComponent<platform::CharacterMover2D>();
    anim = getComponent<engine::anim::Animator>();
    shake = getComponent<ScreenShake>();
    life = getComponent<EnemyLife>();
    direction = 1.0f;
    currentSpeed = runSpeed;
    // The callback captures `this`, so the subscription is kept in a member and shares the
    // beetle's lifetime.
    if (platform::CharacterMover2D* mover = controller.get())
        hits_ = mover->collisionEvent.subscribe([this](const engine::physics::RaycastHit2D& hit) { onControllerCollider(hit); });
    platform::TemplatePool::instance().createPool(grenade, kGrenadePool);
    if (bossSound && AudioManager::instance()) AudioManager::instance()->PlaySound(bossSound);
}

float Kabuto::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void Kabuto::setProtected(bool on) {
    if (EnemyLife* l = life.get()) l->isProtected = on;
}

void Kabuto::play(const char* state) {
    if (anim) anim->play(state);
}

void Kabuto::onFrame() {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    _velocity = {mover->velocity.x, mover->velocity.y};
    // Only the vertical part changes here. The horizontal speed passes through as the mover holds
    // it, which is why the run-up and the volley zero `velocity.x`: otherwise this move would
    // slide the beetle along.
    _velocity.y += gravity * dt;
    mover->move(engine::Vec3(_velocity.x, _velocity.y, 0.0f) * dt);
}

void Kabuto::step(bool hop) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    // Direction +1 is left, hence the minus. The frame time is the blend factor: from rest with
    // currentSpeed 120, a 0.02 s frame gives -2.4 px/s.
    const float vx = engine::math::lerp(mover->velocity.x, -direction * currentSpeed, dt);
    // The take-off speed is sqrt(2 x height x |gravity|): 8 px under -900 gives sqrt(14400) = 120
    // px/s. The clamp keeps a positive gravity from putting a negative number under the root.
    float vy = hop && mover->isGrounded() ? std::sqrt(std::max(0.0f, -2.0f * jumpHeight * gravity)) : mover->velocity.y;
    vy += gravity * dt;
    mover->move(engine::Vec3(vx, vy, mover->velocity.z) * dt);
}

void Kabuto::turn() {
    direction = -direction;
    engine::Vec3 s = transform().localScale();
    s.x = direction;
    transform().setLocalScale(s);
}

engine::Sequence Kabuto::IntroState() {
    if (bossMusic && AudioManager::instance()) AudioManager::instance()->PlayMusic(bossMusic);
    setProtected(true);
    float timer = 0.0f;
    while (timer <= introTime) {
        timer += deltaTime();
        co_await engine::nextFrame();
    }
    // Set before the switch, because WalkState's loop ends at once while this is false.
    isWalking = true;
    machine_.setState(*this, States::Walk, WalkState());
}

void Kabuto::DoShake() {
    if (shake) shake->setCameraShake();
    if (bossMusic && AudioManager::instance()) AudioManager::instance()->PlayMusic(bossMusic);
}

void Kabuto::StartLogic() { machine_.setState(*this, States::Walk, WalkState()); }

bool Kabuto::look() {
    const engine::Vec3 at = transform().position();
    const engine::SceneObject* eyes = head.get();
    const engine::Vec3 from = eyes ? eyes->transform().position() : at;
    const float facing = -direction;
    // Tries 2 x rayNumber heights from the top down: rayNumber 1 with rayNDistance 5 gives lifts
    // of 5 and 0, rayNumber 2 gives 20, 10, 0 and -10. Both rays of one height are cast before the
    // next, so a wall met higher up starts a volley before a lower player ray is tried.
    for (int y = rayNumber; y >= -rayNumber + 1; --y) {
        const float lift = static_cast<float>(rayNDistance * rayNumber * y);
        if (sees({from.x, from.y + lift}, facing, playerCheckDistance, defaultMask, tags::Player)) {
            // The run-up already goes under Ram, so currentState reports a charge from here on.
            machine_.setState(*this, States::Ram, RamInitState());
            return true;
        }
        if (sees({at.x, at.y + lift}, facing, wallCheckDistance, defaultMask, tags::Wall)) {
            machine_.setState(*this, States::Attack, AttackState());
            return true;
        }
    }
    return false;
}

engine::Sequence Kabuto::WalkState() {
    setProtected(true);
    while (isWalking) {
        // look has already switched states, so this sequence must stop before it plays the walk or
        // takes another step.
        if (look()) co_return;
        play("KabutoWalk");
        step(false);
        co_await engine::nextFrame();
    }
}

engine::Sequence Kabuto::RamInitState() {
    setProtected(true);
    isRamming = true;
    // Cleared so that a wall contact can no longer turn the beetle away from the player it is
    // about to charge.
    isWalking = false;
    float timer = 0.0f;
    while (timer <= ramPreparingTime) {
        play("KabutoPreRam");
        if (controller) controller->velocity.x = 0.0f;
        timer += deltaTime();
        currentSpeed = ramSpeed;
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::Ram, RamState());
}

engine::Sequence Kabuto::RamState() {
    isRamming = true;
    isWalking = false;
    float timer = 0.0f;
    while (timer <= ramTime) {
        play("KabutoRam");
        step(true);
        // A wall met in that step has stunned the beetle already.
        if (machine_.state() != States::Ram) co_return;
        timer += deltaTime();
        currentSpeed = ramSpeed;
        co_await engine::nextFrame();
    }
    // Out of breath without meeting a wall: it walks on the way it charged.
    isRamming = false;
    isWalking = true;
    currentSpeed = runSpeed;
    machine_.setState(*this, States::Walk, WalkState());
}

void Kabuto::onControllerCollider(const engine::physics::RaycastHit2D& hit) {
    if (hit.normal.x != 1.0f && hit.normal.x != -1.0f) return;
    // During a charge only the stun below can apply, since RamInitState clears `isWalking` as it
    // sets `isRamming`.
    if (isWalking) turn();
    // Only a charge stuns: pressed against the wall while dazed or throwing, it stays put.
    if (isRamming && machine_.state() == States::Ram) {
        if (shake) shake->setCameraShake();
        if (wallRam && AudioManager::instance()) AudioManager::instance()->PlaySound(wallRam);
        machine_.setState(*this, States::Stunned, StunnedState());
    }
}

engine::Sequence Kabuto::StunnedState() {
    if (shake) shake->setCameraShake();
    // Opens the shell, as KabutoLife ignores hits while protected. It stays open through the
    // volley that follows, until WalkState closes it again.
    setProtected(false);
    float timer = 0.0f;
    while (timer <= stunnedTime) {
        play("KabutoStunned");
        const float dt = deltaTime();
        timer += dt;
        co_await engine::waitSeconds(dt);
    }
    machine_.setState(*this, States::Attack, AttackState());
}

engine::Sequence Kabuto::AttackState() {
    // Needed here as well as in the stun, because a walk that spots a wall comes straight to the
    // volley.
    setProtected(false);
    float timer = 0.0f;
    float lerpedX = throwRangeX.x;
    float lerpedY = throwRangeY.x;
    if (!manager || !manager->isGamePlaying) co_return;
    while (timer <= attackTime) {
        play("KabutoAttack");
        if (controller) controller->velocity.x = 0.0f;
        // Time is counted per throw, ahead of the wait: 0.5 s apart with an attackTime of 3, the
        // loop test passes at 0, 0.5 and so on up to 3.0, which makes seven grenades over 3.5 s.
        // timeBetweenAttacks must be above zero for the loop to end.
        timer += timeBetweenAttacks;
        engine::SceneObject* bomb = platform::TemplatePool::instance().take(grenade, transform().position(), {});
        // Each axis wraps on its own before the throw: sideways runs 100, 150, 200, 100, while
        // upward runs 100, 120, 140, 160, 180, 100, so the pairs shift from one cycle to the next.
        if (lerpedX > throwRangeX.y) lerpedX = throwRangeX.x;
        if (lerpedY > throwRangeY.y) lerpedY = throwRangeY.x;
        if (auto* body = bomb ? bomb->getComponent<engine::physics::Rigidbody2D>() : nullptr) {
            body->addImpulse({0.0f, lerpedY});
            // The beetle walks toward -direction, so an impulse along +direction throws the
            // grenade behind it.
            body->addImpulse({lerpedX * direction, 0.0f});
        }
        lerpedX += kThrowStepX;
        lerpedY += kThrowStepY;
        if (shootSound && AudioManager::instance()) AudioManager::instance()->PlaySound(shootSound);
        co_await engine::waitSeconds(timeBetweenAttacks);
    }
    // Facing away before the walk resumes keeps look from finding the same wall at once and
    // starting another volley.
    turn();
    isWalking = true;
    isRamming = false;
    currentSpeed = runSpeed;
    machine_.setState(*this, States::Walk, WalkState());
}

} // namespace hivebreak
