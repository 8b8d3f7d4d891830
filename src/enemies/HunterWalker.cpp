/*
 * Gives walkers a hopping pursuit: onCreate gathers the references and hopToward makes one frame's
 * move, leaving it to the caller when to chase and which way.
 */
#include "enemies/HunterWalker.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"

namespace hivebreak {

void HunterWalker::describe(engine::ClassBuilder<HunterWalker>& c) {
    c.inherit<WalkerScript>();
    c.field("jumpHeight", &HunterWalker::jumpHeight).field("rangeDistance", &HunterWalker::rangeDistance);
}

void HunterWalker::onCreate() {
    WalkerScript::onCreate();
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    anim = getComponent<engine::anim::Animator>();
    if (manager && manager->isGamePlaying) player = e.findWithTag(tags::Player);
}

void HunterWalker::hopToward(float towardX, float speed) {
    platform::CharacterMover2D* mover = controller.get();
    if (!mover) return;
    const float dt = deltaTime();
    const float vx = engine::math::lerp(mover->velocity.x, towardX * speed, dt);
    // In the air the mover's own vertical speed carries on; on the ground the take-off speed
    // replaces it, so a landing leads straight into the next hop. Gravity is added in either case.
    float vy = mover->isGrounded() ? jumpSpeed(jumpHeight, gravity) : mover->velocity.y;
    vy += gravity * dt;
    moveBy(vx, vy);
}

void HunterWalker::playAnimation(const std::string& state) {
    if (anim) anim->play(state);
}

} // namespace hivebreak
