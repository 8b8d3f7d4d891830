/*
 * Switches a walker between patrolling, curling up and rolling. An attack starts in onFrame() only
 * while both flags are down; the two sequences then carry it through without checking the range
 * again, and uncurl() brings back the walking state. The wall check runs in every phase, the roll
 * included.
 */
#include "enemies/OnisScript.h"

#include <cmath>

#include "enemies/EnemyLife.h"

namespace hivebreak {

HB_COMPONENT(OnisScript);

namespace {
constexpr const char* kWalkAnimation = "OniscideaWalk";
constexpr const char* kBallAnimation = "OniscideaBall";
} // namespace

void OnisScript::describe(engine::ClassBuilder<OnisScript>& c) {
    c.inherit<HunterWalker>();
    c.field("moveSpeed", &OnisScript::moveSpeed)
        .field("preparingTime", &OnisScript::preparingTime)
        .field("attackingTime", &OnisScript::attackingTime)
        .field("curlSound", &OnisScript::curlSound);
}

void OnisScript::onCreate() {
    HunterWalker::onCreate();
    life_ = getComponent<EnemyLife>();
    face(1.0f);
}

void OnisScript::onEnable() { standDown(); }

// The machine is stopped first, so no sequence can raise the flags after the reset. onEnable()
// doesn't restore the rotation, so a curl cut short is straightened here.
void OnisScript::onDisable() {
    machine.stop(*this);
    uncurl();
}

void OnisScript::standDown() {
    isPreparingAttack = false;
    isAttacking = false;
    machine.enter(States::Walk);
    if (EnemyLife* l = life_.get()) l->isProtected = false;
}

void OnisScript::uncurl() {
    standDown();
    transform().setLocalEulerZ(0.0f);
}

bool OnisScript::playerInFront() const {
    const engine::SceneObject* target = player.get();
    if (!target) return false;
    const engine::Vec3 at = transform().position();
    const engine::Vec3 p = target->transform().position();
    // A positive direction faces -x. At x = 100 facing that way, a player at 70 is 30 ahead and
    // one at 130 is -30, which is behind.
    const float ahead = direction > 0.0f ? at.x - p.x : p.x - at.x;
    return ahead >= 0.0f && ahead <= rangeDistance.x && std::abs(p.y - at.y) <= rangeDistance.y;
}

void OnisScript::onFrame() {
    const bool busy = isPreparingAttack || isAttacking;
    if (playerInFront()) {
        if (!busy) {
            isPreparingAttack = true;
            machine.setState(*this, States::Curl, preparingLogic());
        }
    } else if (!busy) {
        patrolMove(deltaTime(), moveSpeed);
        playAnimation(kWalkAnimation);
    }
    wallTurn();
}

engine::Sequence OnisScript::preparingLogic() {
    if (EnemyLife* l = life_.get()) l->isProtected = true;
    if (AudioManager* audio = AudioManager::instance(); audio && curlSound) audio->PlaySound(curlSound);
    for (float time = 0.0f; time <= preparingTime;) {
        const float dt = deltaTime();
        time += dt;
        transform().rotateZ(dt);
        // Curled up it stops where it is and only falls.
        if (platform::CharacterMover2D* mover = controller.get()) moveBy(0.0f, mover->velocity.y + gravity * dt);
        playAnimation(kBallAnimation);
        co_await engine::nextFrame();
    }
    // Both flags change with no wait between them, so onFrame() never finds the onis idle between
    // curl and roll and can't start a second curl.
    isPreparingAttack = false;
    isAttacking = true;
    machine.setState(*this, States::Roll, attackLogic());
}

engine::Sequence OnisScript::attackLogic() {
    if (EnemyLife* l = life_.get()) l->isProtected = false;
    for (float time = 0.0f; time <= attackingTime;) {
        patrolMove(deltaTime(), runSpeed);
        time += deltaTime();
        playAnimation(kBallAnimation);
        co_await engine::nextFrame();
    }
    uncurl();
}

} // namespace hivebreak
