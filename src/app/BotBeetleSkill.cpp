#include "app/BotBeetleSkill.h"

#include <cmath>

#include "app/BotSight.h"
#include "enemies/Kabuto.h"
#include "engine/SceneObject.h"

namespace app {
namespace {

using State = hivebreak::Kabuto::States;

// The first object in sight carrying the beetle.
hivebreak::Kabuto* findBeetle(const BotSight& sight) {
    for (engine::SceneObject* o : sight.enemies)
        if (auto* k = o->getComponent<hivebreak::Kabuto>()) return k;
    return nullptr;
}

} // namespace

float BotBeetleSkill::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

bool BotBeetleSkill::dodge(const BotSight& sight, engine::Vec3 me, int& move, bool& jump, bool& fire) {
    const engine::SceneObject* closest = nullptr;
    float best = 1e9f;
    for (const engine::SceneObject* shot : sight.enemyShots) {
        const engine::Vec3 p = shot->transform().position();
        const float ox = std::abs(p.x - me.x), oy = p.y - me.y;
        if (ox < 60.0f && oy > -14.0f && oy < 100.0f && ox + oy < best) {
            best = ox + oy;
            closest = shot;
        }
    }
    if (!closest) {
        noticeIn_ = -1;
        return false;
    }
    // A player sees a bomb a moment after it comes close, some moments later than others.
    if (noticeIn_ < 0) noticeIn_ = static_cast<int>(chance() * 16.0f);
    if (noticeIn_ > 0) {
        --noticeIn_;
        return false;
    }
    const float bx = closest->transform().position().x;
    move = bx < me.x ? 1 : -1;
    jump = std::abs(bx - me.x) < 20.0f;
    fire = false;
    return true;
}

bool BotBeetleSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire) {
    hivebreak::Kabuto* beetle = findBeetle(sight);
    if (!beetle) return false;
    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 b = beetle->transform().position();
    const bool facingRight = player.transform().localScale().x < 0.0f;
    const float dx = b.x - me.x;
    const int toward = dx < 0.0f ? -1 : 1;
    const float beetleFeet = b.y - 19.0f;
    // How high our feet are over the beetle's: the floor (0), a step (24) or above.
    const float feet = me.y - 12.0f - beetleFeet;
    const bool onFloor = feet < 8.0f;
    const bool tooHigh = feet > 30.0f; // shots from here pass over its shell
    // The beetle looks the way it faces: -direction (+1 right).
    const int beetleLooks = beetle->direction > 0.0f ? -1 : 1;
    const bool inFront = (toward < 0) == (beetleLooks > 0); // we stand the way it looks
    const float gap = std::abs(dx);

    move = 0;
    jump = false;
    fire = false;
    // Turn to it first: with the trigger held the character backs away without turning.
    auto face = [&] {
        if ((toward > 0) == facingRight) return;
        move = toward;
        fire = false;
    };

    if (beetle->currentState() != State::Ram) jumpAt_ = -1.0f;
    switch (beetle->currentState()) {
    case State::Stunned:
    case State::Attack:
        // Open: shoot it from the floor or a step. In front of it the bombs fly away from us.
        if (tooHigh) {
            move = toward; // drop down to a step
            break;
        }
        fire = true;
        if (beetle->currentState() == State::Attack && !inFront && gap < 240.0f) move = -toward;
        else if (gap < 40.0f) move = -toward; // not into the shell
        face();
        break;
    case State::Ram:
        if (inFront && onFloor) {
            // It is coming: wait at the foot of the step behind us, and hop up onto it as the
            // charge closes in (some players leave it late), so the charge ends against the step.
            move = -toward;
            const bool charging = beetle->controller && std::abs(beetle->controller->velocity.x) > 20.0f;
            if (jumpAt_ < 0.0f) jumpAt_ = 30.0f + chance() * 150.0f;
            jump = charging && gap < jumpAt_ + 27.0f;
        } else if (inFront) {
            move = -toward; // hold the step, pressed to the tower
        } else if (gap < 120.0f) {
            move = -toward;
        }
        break;
    case State::Walk:
        if (inFront) {
            // Bait a charge: come down while it is far, wait on the floor at the foot of the
            // step behind us.
            if (!onFloor && gap > 200.0f) move = toward;
            else if (onFloor) move = -toward;
        } else {
            // Behind it: it never turns on us. Wait up on our own step, out of its volley's reach.
            move = -toward;
            if (onFloor && gap > 60.0f) jump = true;
        }
        break;
    }
    dodge(sight, me, move, jump, fire);
    return true;
}

} // namespace app
