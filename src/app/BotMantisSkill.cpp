#include "app/BotMantisSkill.h"

#include <cmath>

#include "app/BotSight.h"
#include "enemies/MantisScript.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "platform/CharacterMover2D.h"

namespace app {
namespace {
using States = hivebreak::MantisScript::States;

constexpr float kRingDistance = 150.0f;  // rings are dodged from this far
constexpr float kCrouchDistance = 70.0f; // closer than this the crouch is shot while backing off
constexpr float kLeapDistance = 110.0f;  // a leap this close is run from
constexpr float kUnderHeight = 60.0f;   // a leap this high clears the character's head
constexpr float kPastDistance = 40.0f;  // run under a leap until this far beyond it
constexpr float kJumpDistance = 100.0f; // jumps nearer than this are dropped
constexpr float kSlideSpeed = 30.0f;     // a slide faster than this toward the character...
constexpr float kSlideDistance = 160.0f; // ...from nearer than this is run from
constexpr float kGreedChance = 0.08f;     // leaps the bot stands and shoots through
} // namespace

bool BotMantisSkill::wallNear(float x, float y, int side, float reach) const {
    return engine::physics::Physics2D::raycast({x, y}, {static_cast<float>(side), 0.0f}, reach, ground_).collider;
}

float BotMantisSkill::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

const hivebreak::MantisScript* BotMantisSkill::find(const BotSight& sight) {
    for (engine::SceneObject* o : sight.enemies)
        if (const auto* mantis = o->getComponent<hivebreak::MantisScript>()) return mantis;
    return nullptr;
}

void BotMantisSkill::vetoJump(const BotSight& sight, const engine::SceneObject& player, bool& jump) const {
    const hivebreak::MantisScript* mantis = find(sight);
    if (!mantis || !jump) return;
    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 at = mantis->transform().position();
    const float distance = std::abs(at.x - me.x);
    const bool leaping = mantis->state() == States::Crouch || mantis->state() == States::Leap;
    // Leaping, it comes down where the character was: stay on the ground to run.
    if (distance < (leaping ? kSlideDistance : kJumpDistance)) jump = false;
}

bool BotMantisSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire) {
    const hivebreak::MantisScript* mantis = find(sight);
    if (!mantis) return false;

    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 at = mantis->transform().position();
    const bool facingRight = player.transform().localScale().x < 0.0f;
    const float dx = at.x - me.x, dy = at.y - me.y;
    const int toward = dx < 0.0f ? -1 : 1;
    const float distance = std::abs(dx);
    const int away = -toward;
    const bool cornered = wallNear(me.x, me.y, away, 40.0f);
    const int face = (toward > 0) != facingRight ? toward : 0;
    const States state = mantis->state();
    if (static_cast<int>(state) != lastState_) {
        lastState_ = static_cast<int>(state);
        if (state == States::Leap) greedy_ = chance() < kGreedChance;
        underDir_ = 0;
    }

    const platform::CharacterMover2D* mover = mantis->getComponent<platform::CharacterMover2D>();
    const float slide = mover ? mover->velocity.x : 0.0f;
    const bool coming = slide * static_cast<float>(toward) < -kSlideSpeed;
    jump = false;
    move = 0;
    fire = false;
    switch (state) {
    case States::Intro:
    case States::Shooting:
    case States::Pause:
        // Armoured: shots are wasted. Far off, the rings' gaps are wide enough to stand in.
        if (distance < kRingDistance && !cornered) move = away;
        else if (distance < kRingDistance) move = dy > 40.0f ? toward : 0;
        else move = face;
        break;
    case States::Crouch:
        fire = std::abs(dy) < 40.0f;
        // Sliding this way: get out of its path, or stand and shoot while it comes.
        if ((distance < kCrouchDistance || (coming && distance < kSlideDistance)) && !cornered) move = away;
        else move = face;
        break;
    case States::Leap:
        fire = std::abs(dy) < 40.0f;
        if (underDir_ != 0) {
            // Committed to running under it: on until well past, then turn and shoot.
            const bool past = (underDir_ > 0) ? dx < -kPastDistance : dx > kPastDistance;
            if (past || wallNear(me.x, me.y, underDir_, 20.0f)) underDir_ = 0;
            else {
                move = underDir_;
                fire = false;
                break;
            }
        }
        if (dy > kUnderHeight && distance < kLeapDistance + 20.0f && !greedy_) {
            // High in the air: run under it, so it lands behind and slides on away.
            underDir_ = toward;
            move = toward;
            fire = false;
        } else if (distance < kLeapDistance && !greedy_ && dy < kUnderHeight) {
            move = cornered ? toward : away;
        } else {
            move = face;
        }
        break;
    }
    return true;
}

} // namespace app
