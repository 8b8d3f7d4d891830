/*
 * Runs the fight as a chain of sequences, each ending by handing the state machine the next:
 * intro, move back, barrage, move front, beam, tentacle, then back again. The moving phases ease
 * scale and brightness frame by frame, and the beam taken at the end of the forward move reaches
 * the front attack through `bullet`. The tentacle phase sends out the last entry of tentacleList
 * and waits for its life to run out, while a separate vanish sequence shrinks the worm. Disabling
 * the worm stops the sequences and timers before the beam goes back to its pool.
 */
#include "enemies/DimensionWormScript.h"

#include <cmath>

#include "enemies/BossLife.h"
#include "enemies/DWormTentacleLogicScript.h"
#include "enemies/EnemyPartLife.h"
#include "enemies/SporeBugBossChainManager.h"
#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "mission/Tags.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(DimensionWormScript);

namespace {
constexpr int kBackBulletPool = 6;
constexpr int kBeamPool = 15;
constexpr int kSparkPool = 10;
constexpr float kBackSparkRate = 0.5f;   // seconds between sparks on the way back
constexpr float kFrontSparkRate = 0.2f;  // and on the way forward
constexpr float kDark = 0.2f;            // brightness far away and fading out
constexpr float kRayGrown = 9.0f;        // ray x scale at which the beam stops growing
constexpr float kRayFull = 10.0f;        // and the one it grows toward
constexpr float kRayStart = 0.05f;       // a beam out of the pool starts as a stub
constexpr float kVanished = 0.01f;       // x scale below which the worm is gone
constexpr float kVanishRate = 5.0f;
} // namespace

void DimensionWormScript::describe(engine::ClassBuilder<DimensionWormScript>& c) {
    using W = DimensionWormScript;
    c.field("introTime", &W::introTime).field("frontalAttackTime", &W::frontalAttackTime);
    c.field("backAttackTime", &W::backAttackTime).field("movingTime", &W::movingTime);
    c.field("timeBetweenBackBullets", &W::timeBetweenBackBullets);
    c.field("backBullets", &W::backBullets).field("frontBullets", &W::frontBullets);
    c.field("frontAttackVelocity", &W::frontAttackVelocity);
    c.field("frontScale", &W::frontScale).field("backScale", &W::backScale);
    // The name "tentacleList" is bound to `tentacles`, the configured references; the member
    // called tentacleList is the runtime queue that onCreate fills from them.
    c.field("rayParticles", &W::rayParticles).field("tentacleList", &W::tentacles);
    c.field("laserAttack", &W::laserAttack).field("entering", &W::entering);
    c.field("launchProjectiles", &W::launchProjectiles).field("bossMusic", &W::bossMusic);
    // CreateSparks is started and cancelled by this name in the phases below, so the string has to
    // match there too.
    c.method("CreateSparks", &W::CreateSparks).method("ShakeIt", &W::ShakeIt);
}

void DimensionWormScript::onCreate() {
    life = getComponent<BossLife>();
    if (BossLife* l = life.get()) initialLife = l->lifePoints;
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    pools.createPool(backBullets, kBackBulletPool);
    pools.createPool(frontBullets, kBeamPool);
    pools.createPool(rayParticles, kSparkPool);

    // Each tentacle's death costs the worm its life.
    tentacleList.clear();
    // References that resolve to nothing are skipped. A tentacle without DWormTentacleLogicScript
    // is never sent out, but its EnemyPartLife is still tied to the worm's life.
    for (const engine::ObjectRef& ref : tentacles) {
        engine::SceneObject* t = ref.get();
        if (!t) continue;
        if (auto* logic = t->getComponent<DWormTentacleLogicScript>()) tentacleList.emplace_back(logic);
        if (auto* part = t->getComponent<EnemyPartLife>()) part->bosslife = life.get();
    }

    machine_.setState(*this, States::Intro, introBehavior());
    // From zero, the intro's easing makes the worm grow out of nothing: after the default 3 s it
    // has covered about 95% of the way to frontScale.
    transform().setLocalScale({0, 0, 0});
    shake = getComponent<ScreenShake>();
    playAnimation("DimensionalWormIdle");
}

// The sequences stop first, so no phase can resume and use the beam after dropBeam has recycled
// it. The vanish sequence and the repeating sparks end here as well.
void DimensionWormScript::onDisable() {
    machine_.stop(*this);
    stopAllSequences();
    cancelInvoke();
    dropBeam();
    // A tentacle still out goes with the worm (its chain blows up).
    if (DWormTentacleLogicScript* t = currentTentacle.get()) t->object().setActive(false);
}

float DimensionWormScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

void DimensionWormScript::play(const AudioManager::Clip& clip) const {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
}

void DimensionWormScript::playAnimation(const char* state) {
    if (auto* a = getComponent<engine::anim::Animator>()) a->play(state);
}

void DimensionWormScript::setAnimatorEnabled(bool on) {
    if (auto* a = getComponent<engine::anim::Animator>()) a->setEnabled(on);
}

void DimensionWormScript::setProtected(bool on) {
    if (BossLife* l = life.get()) l->isProtected = on;
}

void DimensionWormScript::CreateSparks() {
    if (rayParticles) platform::TemplatePool::instance().take(rayParticles, transform().position());
}

// The argument is ignored: the shake is started without a strength, so the 1.0f passed by the beam
// loops changes nothing.
void DimensionWormScript::ShakeIt(float /*ammount*/) {
    if (ScreenShake* s = shake.get()) s->setCameraShake();
}

// Sets the colour at once, despite the name. The fade comes from tint() being called each frame
// with a slightly different brightness, and it overwrites each sprite's own colour and alpha.
void DimensionWormScript::CrossFadeColor(engine::SceneObject& trans, engine::Rgba col) {
    for (const auto& child : trans.children()) CrossFadeColor(*child, col);
    for (auto* sprite : trans.getComponents<engine::render::Sprite>()) sprite->color = col;
}

void DimensionWormScript::SetColliderState(engine::SceneObject& trans, bool enabled) {
    for (const auto& child : trans.children()) SetColliderState(*child, enabled);
    for (auto* collider : trans.getComponents<engine::physics::Collider>()) collider->setEnabled(enabled);
}

void DimensionWormScript::tint() { CrossFadeColor(object(), {currentColor, currentColor, currentColor, 1.0f}); }

// Each call closes a fraction of the remaining gap, so the target is approached but not reached.
// With rate 1, a 2 s move leaves about 13% of the gap: a scale going from 0.4 to 1 ends near 0.92.
// `rate` speeds up the scale only; the brightness uses plain dt.
void DimensionWormScript::ease(float color, engine::Vec3 scale, float rate) {
    const float dt = deltaTime();
    currentColor = engine::math::lerp(currentColor, color, dt);
    tint();
    transform().setLocalScale(engine::math::lerp(transform().localScale(), scale, rate * dt));
}

// Clearing the reference makes a second call harmless, so both the end of the front attack and
// onDisable can call this.
void DimensionWormScript::dropBeam() {
    if (engine::SceneObject* b = bullet.get()) platform::TemplatePool::instance().recycle(*b);
    bullet = {};
}

engine::Sequence DimensionWormScript::introBehavior() {
    setProtected(true);
    play(entering);
    playAnimation("DimensionalWormIdle");
    float t = 0.0f;
    while (t < introTime) {
        ease(kDark, frontScale);
        t += deltaTime();
        co_await engine::nextFrame();
    }
    if (bossMusic)
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
    machine_.setState(*this, States::MoveBack, moveToTheBack());
}

engine::Sequence DimensionWormScript::moveToTheBack() {
    // The fade-out may still be running if the tentacle died quickly. Left alive, it would pull
    // the scale toward zero while the loop below pulls it toward backScale.
    stopSequence(vanish_);
    invokeRepeating("CreateSparks", kBackSparkRate, kBackSparkRate);
    setProtected(true);
    // Colliders and protection change together here, and both stay this way through the barrage
    // and the move forward until frontAttackBehavior reverses them.
    SetColliderState(object(), false);
    playAnimation("DimensionalWormIdle");
    float t = 0.0f;
    while (t < movingTime) {
        ease(kDark, backScale);
        t += deltaTime();
        co_await engine::nextFrame();
    }
    machine_.setState(*this, States::BackAttack, backAttackBehavior());
}

engine::Sequence DimensionWormScript::backAttackBehavior() {
    cancelInvoke("CreateSparks");
    playAnimation("DimensionalWormAttacking");
    float t = 0.0f;
    // Each round adds the wait plus one frame's time to t. With the defaults, shots leave at about
    // 0, 0.8, 1.6, 2.4 and 3.2 s; the sixth check finds t just over 4, so the barrage is five
    // shots.
    while (t <= backAttackTime) {
        if (backBullets) platform::TemplatePool::instance().take(backBullets, transform().position());
        play(launchProjectiles);
        t += deltaTime();
        co_await engine::waitSeconds(timeBetweenBackBullets);
        t += timeBetweenBackBullets;
    }
    machine_.setState(*this, States::MoveFront, moveToTheFront());
}

engine::Sequence DimensionWormScript::moveToTheFront() {
    playAnimation("DimensionalWormAttacking");
    invokeRepeating("CreateSparks", kFrontSparkRate, kFrontSparkRate);
    float t = 0.0f;
    while (t < movingTime) {
        ease(1.0f, frontScale);
        t += deltaTime();
        co_await engine::nextFrame();
    }
    if (frontBullets) {
        // The beam is kept in the member, not just a local, so that onDisable can still return it
        // if the worm is switched off before or during the sweep.
        engine::SceneObject* beam = platform::TemplatePool::instance().take(frontBullets, transform().position());
        bullet = beam;
        // A beam back from the pool keeps the length it last had: it grows out of the worm anew.
        if (beam && beam->childCount() > 0) beam->child(0)->transform().setLocalScale({kRayStart, 1, 1});
    }
    machine_.setState(*this, States::FrontAttack, frontAttackBehavior());
}

engine::Sequence DimensionWormScript::frontAttackBehavior() {
    cancelInvoke("CreateSparks");
    setProtected(false);
    SetColliderState(object(), true);
    float t = 0.0f;
    // Starting from -1, successive beams use 0, 180, 90 and 270 degrees, then wrap round to 0.
    currentIndex += 1;
    if (currentIndex >= static_cast<int>(values.size())) currentIndex = 0;
    const float startTurn = static_cast<float>(values[static_cast<std::size_t>(currentIndex)]);

    engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player);
    engine::SceneObject* beam = bullet.get();
    if (player && beam) {
        const engine::Vec3 d = player->transform().position() - transform().position();
        // Straight above or below counts as the left: the beam turns clockwise.
        const float turn = d.x > 0.0f ? 1.0f : -1.0f;
        beam->transform().rotateZ(startTurn);
        play(laserAttack);
        engine::SceneObject* ray = beam->childCount() > 0 ? beam->child(0) : nullptr;
        auto* rayCollider = ray ? ray->getComponent<engine::physics::Collider>() : nullptr;
        // The ray eases toward 10 but stops at 9, since easing would only creep up on 10. From
        // 0.05 at rate 2 this takes a little over a second, which is not counted in t, so the
        // sweep still gets its full frontalAttackTime.
        while (ray && ray->transform().localScale().x < kRayGrown) {
            ShakeIt(1.0f);
            const engine::Vec3 s = ray->transform().localScale();
            const engine::Vec2 grown = engine::math::lerp(s.xy(), engine::Vec2{kRayFull, 1.0f}, 2.0f * deltaTime());
            ray->transform().setLocalScale({grown.x, grown.y, 0.0f});
            // The burning length follows the drawn one.
            if (rayCollider) rayCollider->refresh();
            co_await engine::nextFrame();
            // The beam can disappear during the wait. Leaving here keeps the loop condition from
            // reading `ray` through a pointer that may no longer be valid.
            if (!bullet) break;
        }
        while (t <= frontalAttackTime && bullet) {
            ShakeIt(1.0f);
            t += deltaTime();
            // With the defaults, 1.5 degrees per second for 3 s, the beam turns only about 4.5
            // degrees from its starting angle.
            beam->transform().rotateZ(turn * frontAttackVelocity * deltaTime());
            co_await engine::nextFrame();
        }
    }
    // Also reached when there was no player or no beam: an unused beam is returned and the
    // tentacle phase follows without a sweep.
    dropBeam();
    playAnimation("DimensionalWormAttacking");
    machine_.setState(*this, States::Tentacle, frontTentaclePreAttack());
}

engine::Sequence DimensionWormScript::frontTentaclePreAttack() {
    // Drop tentacles already gone (killed with the worm's last life, or removed).
    while (!tentacleList.empty() && !tentacleList.back()) tentacleList.pop_back();
    // With no tentacle left the cycle skips this phase; the co_return keeps the code below from
    // calling back() on an empty list.
    if (tentacleList.empty()) {
        machine_.setState(*this, States::MoveBack, moveToTheBack());
        co_return;
    }
    DWormTentacleLogicScript* tentacle = tentacleList.back().get();
    currentTentacle = tentacle;
    tentacle->object().setActive(true);
    currentTentacleLife = tentacle->getComponent<EnemyPartLife>();
    setAnimatorEnabled(false);
    if (EnemyPartLife* l = currentTentacleLife.get()) l->isProtected = false;
    // The first chase step takes the tentacle out of the worm, so it has to come before the
    // colliders go off and the worm shrinks: both act on everything still under the worm.
    tentacle->TrackPlayerLogic();
    if (auto* chain = tentacle->getComponent<SporeBugBossChainManager>()) chain->InitElements();
    SetColliderState(object(), false);
    // The handle is kept so that moveToTheBack can stop the fade.
    vanish_ = startSequence(vanish());
    tentacle->shouldUpdate = true;
    machine_.setState(*this, States::Tentacle, frontTentacleAttack());
}

// The worm fades out while its tentacle hunts.
engine::Sequence DimensionWormScript::vanish() {
    // Easing toward zero never quite arrives, hence the threshold. From scale 1 at rate 5 it is
    // passed after roughly 0.9 s.
    while (transform().localScale().x > kVanished) {
        ease(kDark, {0, 0, 0}, kVanishRate);
        co_await engine::nextFrame();
    }
}

engine::Sequence DimensionWormScript::frontTentacleAttack() {
    // A killed tentacle goes back to no pool: its object is removed, so a lost reference is a death too.
    while (currentTentacleLife && currentTentacleLife->lifePoints > 0.0f) co_await engine::nextFrame();
    // The tentacle sent out was read from the back of the list without being removed, so this
    // takes off that same entry and the next round gets the one before it.
    if (!tentacleList.empty()) tentacleList.pop_back();
    currentTentacle = {};
    currentTentacleLife = {};
    setAnimatorEnabled(true);
    playAnimation("DimensionalWormIdle");
    machine_.setState(*this, States::MoveBack, moveToTheBack());
}

} // namespace hivebreak
