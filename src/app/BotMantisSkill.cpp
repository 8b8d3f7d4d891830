#include "app/BotMantisSkill.h"

#include <cmath>

#include "app/BotSight.h"
#include "enemies/MantisScript.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace app {
namespace {
using States = hivebreak::MantisScript::States;

constexpr float kRingDistance = 150.0f;  // rings are dodged from this far
constexpr float kCrouchDistance = 70.0f; // closer than this the crouch is shot while backing off
constexpr float kLeapDistance = 110.0f;  // a leap this close is run from
constexpr float kUnderHeight = 60.0f;   // a leap this high clears the character's head
constexpr float kGreedChance = 0.12f;     // leaps the bot stands and shoots through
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

bool BotMantisSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire) {
    const hivebreak::MantisScript* mantis = nullptr;
    for (engine::SceneObject* o : sight.enemies)
        if ((mantis = o->getComponent<hivebreak::MantisScript>())) break;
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
    }

    move = 0;
    jump = false;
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
        move = distance < kCrouchDistance && !cornered ? away : face;
        break;
    case States::Leap:
        fire = std::abs(dy) < 40.0f;
        if (dy > kUnderHeight && distance < kLeapDistance + 20.0f && !greedy_) {
            // High in the air: run under it, so it lands behind and slides on away.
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
