#include "app/BotQueenBeeSkill.h"

#include <cmath>

#include "app/BotSight.h"
#include "enemies/BeeSting.h"
#include "enemies/MantisBulletScript.h"
#include "enemies/QueenBeeScript.h"
#include "engine/SceneObject.h"

namespace app {
namespace {
using States = hivebreak::QueenBeeScript::States;

// The middles of the two girder ledges of her arena, in pixels: cover from the bombs.
constexpr float kLedges[] = {210.0f, 390.0f};
constexpr float kOpenFloor = 300.0f; // the floor between the ledges: room to hop her stings
constexpr float kSettle = 6.0f;      // close enough to a spot to stand still
constexpr float kSlowNotice = 14.0f; // a late look at a sting: it is almost there
} // namespace

float BotQueenBeeSkill::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

const hivebreak::QueenBeeScript* BotQueenBeeSkill::find(const BotSight& sight) {
    for (engine::SceneObject* o : sight.enemies)
        if (const auto* bee = o->getComponent<hivebreak::QueenBeeScript>()) return bee;
    return nullptr;
}

bool BotQueenBeeSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump,
                            bool& fire) {
    const hivebreak::QueenBeeScript* bee = find(sight);
    if (!bee) return false;

    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 at = bee->transform().position();
    const bool facingRight = player.transform().localScale().x < 0.0f;
    const float dx = at.x - me.x;
    const int toward = dx < 0.0f ? -1 : 1;
    move = 0;
    jump = false;
    fire = false;

    auto goTo = [&](float x) {
        if (std::abs(x - me.x) > kSettle) move = x < me.x ? -1 : 1;
    };

    // The nearest sting coming: hopped once it is within the distance judged for it.
    const engine::SceneObject* nearest = nullptr;
    float nearestDistance = 1e9f;
    for (engine::SceneObject* s : sight.enemyShots) {
        if (!s->getComponent<hivebreak::BeeSting>()) continue;
        const engine::Vec3 p = s->transform().position();
        // One that has passed is no danger; hopping it would only spend the next hop.
        if (const auto* flight = s->getComponent<hivebreak::MantisBulletScript>())
            if (flight->velocity.x * (me.x - p.x) + flight->velocity.y * (me.y - p.y) <= 0.0f) continue;
        const float d = std::hypot(p.x - me.x, p.y - me.y);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = s;
        }
    }
    if (bee->state() == States::Sting || bee->state() == States::Descend || nearest) {
        // Out in the open between the ledges while stings may fly (a hop under a ledge is cut
        // short), facing her, firing once she hangs.
        goTo(kOpenFloor);
        if (move == 0 && (toward > 0) != facingRight) move = toward;
        fire = bee->state() == States::Sting && std::abs(at.y - me.y) < 40.0f;
    } else {
        // Under the ledge nearest to her far side, out of her bombs' line.
        float best = kLedges[0];
        for (float x : kLedges)
            if (std::abs(x - me.x) < std::abs(best - me.x)) best = x;
        goTo(best);
    }

    if (nearest && nearest != lastSting_) {
        lastSting_ = nearest;
        noticeAt_ = chance() < 0.15f ? kSlowNotice : 30.0f + 20.0f * chance();
    }
    if (nearest && nearestDistance < noticeAt_) jump = true;
    return true;
}

} // namespace app
