/*
 * Runs the boss as a chain of sequences: descent, pause, then spray, travel and exposure in a
 * loop. Each sequence ends by handing the next one to the state machine as its last statement,
 * since setState stops the sequence that calls it. onFrame works beside them: it flies the boss
 * home while `align` is set and raises speed and spray time as life falls. The sequences share
 * `desiredPosition`, `align` and `canMove`, so a change to one phase has to leave these as the
 * next phase expects them.
 */
#include "enemies/SporeBugScript.h"

#include <cstdio>

#include "enemies/BossLife.h"
#include "enemies/EnemyLife.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "mission/TileMap.h"
#include "platform/TemplatePool.h"
#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(SporeBugScript);

namespace {
constexpr int kSporePool = 16;
constexpr float kDescent = 50.0f;       // px it sinks out of its portal
constexpr float kWaypointScale = 12.0f; // px per waypoint cell
constexpr float kArrived = 1.0f;        // px from a target that counts as there
constexpr int kTripsBeforeExposure = 3; // exposed once the count passes this
constexpr float kSporeStep = 15.0f;     // each spore of a spray is pushed this much farther
constexpr float kSporeNoise = 10.0f;    // the sideways push starts again within this of the base
constexpr float kFaster = 1.2f;         // flying speed gained at each life threshold
// The phase shows in the tint: blue coming in, red spraying and flying, white open.
constexpr engine::Rgba kBlue{0.6f, 0.75f, 1.0f};
constexpr engine::Rgba kRed{1.0f, 0.62f, 0.58f};
constexpr engine::Rgba kWhite{1.0f, 1.0f, 1.0f};
} // namespace

void SporeBugScript::describe(engine::ClassBuilder<SporeBugScript>& c) {
    using S = SporeBugScript;
    c.field("translationSpeed", &S::translationSpeed).field("introWaitingTime", &S::introWaitingTime);
    c.field("attackingTime", &S::attackingTime).field("teleportingTime", &S::teleportingTime);
    c.field("timeBetweenBulletRounds", &S::timeBetweenBulletRounds).field("lifeFactor", &S::lifeFactor);
    c.field("sporeBullets", &S::sporeBullets).field("impulseX", &S::impulseX).field("impulseY", &S::impulseY);
    c.field("bossMusic", &S::bossMusic).field("bossSound", &S::bossSound);
    c.field("shootSound", &S::shootSound).field("exposedSound", &S::exposedSound);
}

void SporeBugScript::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    if (engine::SceneObject* level = e.findWithTag(tags::Map)) {
        map = level->getComponentInChildren<TileMap>();
    }
    life = getComponent<EnemyLife>();
    if (EnemyLife* l = life.get()) totalLife = l->lifePoints;
    anim = getComponent<engine::anim::Animator>();
    sprite = getComponent<engine::render::Sprite>();
    platform::TemplatePool::instance().createPool(sporeBullets, kSporePool);
    // Home is taken before the descent starts, so the first spray brings the boss back up to this
    // point.
    initialPosition = position();
    // The intro runs up to its first wait inside this call, so life, sprite and home must be set
    // above it. The shake is first read in the later WaitASec.
    machine_.setState(*this, SporeStates::TranslatingState, introBehavior());
    shake = getComponent<ScreenShake>();
}

float SporeBugScript::deltaTime() const { return engine::Engine::instance().time().deltaTime(); }

engine::Vec2 SporeBugScript::position() const {
    const engine::Vec3 p = transform().position();
    return {p.x, p.y};
}

void SporeBugScript::moveTowards(engine::Vec2 target) {
    // The step is speed times frame time, so the flying speed does not depend on the frame rate.
    const engine::Vec2 p = engine::math::moveTowards(position(), target, translationSpeed * deltaTime());
    transform().setPosition({p.x, p.y, transform().position().z});
}

void SporeBugScript::setProtected(bool on) {
    if (EnemyLife* l = life.get()) l->isProtected = on;
}

void SporeBugScript::setColor(engine::Rgba c) {
    if (engine::render::Sprite* s = sprite.get()) s->color = c;
}

void SporeBugScript::playAnimation(const char* state) {
    if (engine::anim::Animator* a = anim.get()) a->play(state);
}

void SporeBugScript::play(const AudioManager::Clip& clip) const {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
}

void SporeBugScript::onFrame() {
    // This stands before the checks below, so the flight home goes on even when the mission is not
    // playing.
    if (align) moveTowards(initialPosition);
    // A totalLife of zero would make the division below meaningless, so it stops here too.
    if (!manager || !manager->isGamePlaying || totalLife <= 0.0f) return;
    const EnemyLife* l = life.get();
    if (!l) return;
    const float r = l->lifePoints / totalLife;
    // The flag lets a threshold act once only. A spray already running feels the new
    // attackingTime, because its loop reads the field on each pass. With all three thresholds
    // passed, a speed of 10 becomes 12, 14.4 and then 17.28 px/s.
    auto speedUp = [this](bool& flag) {
        flag = true;
        attackingTime *= lifeFactor;
        translationSpeed *= kFaster;
    };
    // The ratio is matched to one band per frame, so a hit that takes life from 0.85 straight to
    // 0.5 sets only `half` and gives a single speed-up.
    if (r > 0.6f && r <= 0.8f && !first) speedUp(first);
    else if (r > 0.3f && r <= 0.6f && !half) speedUp(half);
    else if (r <= 0.3f && !quarter) speedUp(quarter);
}

bool SporeBugScript::hasWaypoints() const {
    const TileMap* m = map.get();
    return m && !m->waypoints.empty();
}

engine::Vec2 SporeBugScript::nextWaypoint() {
    const TileMap* m = map.get();
    if (!m || m->waypoints.empty()) return initialPosition;
    // The index moves on before it is read, so from its start at 0 a map with three waypoints is
    // visited in the order 1, 2, 0, 1. A waypoint at (3, 4) comes back as (36, 48) px.
    movementIndex += 1;
    if (movementIndex >= static_cast<int>(m->waypoints.size())) movementIndex = 0;
    return m->waypoints[static_cast<std::size_t>(movementIndex)] * kWaypointScale;
}

engine::Sequence SporeBugScript::introBehavior() {
    setProtected(true);
    setColor(kBlue);
    desiredPosition = position() - engine::Vec2(0.0f, kDescent);
    float timer = 0.0f;
    // Time ends the descent, not arrival: at 10 px/s for 2 s the boss covers about 20 of the 50
    // px.
    while (timer <= introWaitingTime) {
        const float dt = deltaTime();
        moveTowards(desiredPosition);
        timer += dt;
        co_await engine::waitSeconds(dt);
    }
    char text[96];
    std::snprintf(text, sizeof text, "desired position : (%.1f, %.1f)", desiredPosition.x, desiredPosition.y);
    engine::Log::debug(text);
    machine_.setState(*this, SporeStates::TranslatingState, WaitASec());
}

// The state stays TranslatingState and the protection from the intro stays on, since nothing lifts
// it before the first spray ends.
engine::Sequence SporeBugScript::WaitASec() {
    playAnimation("SporeBugExposed");
    play(bossSound);
    if (ScreenShake* s = shake.get()) s->setCameraShake();
    if (auto* boss = dynamic_cast<BossLife*>(life.get())) boss->RemovePlayerShield();
    float timer = 0.0f;
    while (timer <= introWaitingTime) {
        timer += deltaTime();
        co_await engine::nextFrame();
    }
    if (bossMusic)
        if (AudioManager* audio = AudioManager::instance()) audio->PlayMusic(bossMusic);
    // The spray does not use this target; it is set here so that the first travel already has a
    // waypoint to fly to.
    desiredPosition = nextWaypoint();
    machine_.setState(*this, SporeStates::AttackingState, attackBehavior());
}

void SporeBugScript::throwSpore(float sideways) {
    // Spores start from home, not from the boss, even while it is still on its way back there.
    engine::SceneObject* spore =
        platform::TemplatePool::instance().take(sporeBullets, {initialPosition.x, initialPosition.y, 0.0f}, {});
    auto* body = spore ? spore->getComponent<engine::physics::Rigidbody2D>() : nullptr;
    if (!body) return;
    // A copy back from the pool still carries the speed it last had.
    body->setVelocity({0.0f, 0.0f});
    const float down = engine::Engine::instance().random().range(impulseY.x, impulseY.y);
    // The drawn value is a downward strength, so it is negated; the two impulses add up to one
    // slanted throw.
    body->addImpulse({0.0f, -down});
    body->addImpulse({sideways, 0.0f});
}

engine::Sequence SporeBugScript::attackBehavior() {
    setProtected(true);
    setColor(kRed);
    playAnimation("SporeBugAttacking");
    engine::Random& random = engine::Engine::instance().random();
    float lerped = impulseX.x + random.range(-kSporeNoise, kSporeNoise);
    // From here onFrame does the flying, while this sequence only times and throws the spores.
    align = true;
    float t = 0.0f;
    while (t <= attackingTime) {
        // With a base of 0 and a limit of 100, a start at -4 gives pushes of -4, 11, 26, 41, 56,
        // 71 and 86; the next would be 101, so the sweep starts again near the base.
        if (lerped > impulseX.y) lerped = impulseX.x + random.range(-kSporeNoise, kSporeNoise);
        throwSpore(lerped);
        t += deltaTime();
        lerped += kSporeStep;
        co_await engine::waitSeconds(timeBetweenBulletRounds);
        // Both the frame time and the wait are counted. At 60 frames a second a pass adds about
        // 0.267 s, so a 3 s spray throws 12 spores.
        t += timeBetweenBulletRounds;
        play(shootSound);
    }
    setProtected(false);
    machine_.setState(*this, SporeStates::TranslatingState, TranslationBehaviour());
}

engine::Sequence SporeBugScript::TranslationBehaviour() {
    // Left set, `align` would make onFrame pull the boss home against the flight to the waypoint.
    align = false;
    canMove = true;
    while (canMove) {
        moveTowards(desiredPosition);
        if (engine::Vec2::distance(position(), desiredPosition) < kArrived) {
            // With no waypoints on the map every arrival home counts as a trip.
            if (desiredPosition == initialPosition && hasWaypoints()) {
                // This also starts a new travel: the one before ended with home as the target, so
                // a boss that is already home picks its next waypoint here.
                desiredPosition = nextWaypoint();
            } else {
                // Home is copied exactly, which is why the equality test above can tell the two
                // legs apart. Only arrivals at a waypoint count when the map has some; without
                // them a boss at home adds one per frame.
                desiredPosition = initialPosition;
                translationCounts += 1;
            }
        }
        // The count must reach 4, so the boss stops at its fourth waypoint and opens there, not at
        // home.
        if (translationCounts > kTripsBeforeExposure) {
            translationCounts = 0;
            canMove = false;
            break;
        }
        co_await engine::nextFrame();
    }
    machine_.setState(*this, SporeStates::ExposedState, exposedBehavior());
}

// Both `align` and `canMove` are off by now, so the boss hangs still until the time is up.
engine::Sequence SporeBugScript::exposedBehavior() {
    setProtected(false);
    setColor(kWhite);
    playAnimation("SporeBugExposed");
    play(exposedSound);
    float timer = 0.0f;
    while (timer <= teleportingTime) {
        timer += deltaTime();
        co_await engine::nextFrame();
    }
    machine_.setState(*this, SporeStates::AttackingState, attackBehavior());
}

} // namespace hivebreak
