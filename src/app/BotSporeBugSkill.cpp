#include "app/BotSporeBugSkill.h"

#include <cmath>

#include "app/BotSight.h"
#include "enemies/SporeBugScript.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/TileMap.h"

namespace app {
namespace {
using States = hivebreak::SporeBugScript::SporeStates;

constexpr float kRainReach = 230.0f;   // spores land within this of the home point's x
constexpr float kEndMargin = 36.0f;    // how far in from the arena's side walls the bot waits
constexpr float kShootNear = 80.0f;    // closer than this to the open bug, back off
constexpr float kShootFar = 160.0f;    // farther than this, close in
constexpr float kLevel = 16.0f;        // a shot this far off the bug's height still hits its body
constexpr float kPathClear = 70.0f;    // keep this far from a flying bug at the bot's height
constexpr float kSporeStep = 30.0f;    // a spore this near ahead is not walked into
constexpr float kHopReach = 40.0f;     // a spore rolling in from this near is hopped over
constexpr float kLingerChance = 0.2f; // sprays the bot is slow to leave
constexpr int kLingerFrames = 45;      // how long it lingers, frames
} // namespace

float BotSporeBugSkill::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

const hivebreak::SporeBugScript* BotSporeBugSkill::find(const BotSight& sight) {
    for (engine::SceneObject* o : sight.enemies)
        if (const auto* bug = o->getComponent<hivebreak::SporeBugScript>()) return bug;
    return nullptr;
}

bool BotSporeBugSkill::sporeAhead(const BotSight& sight, engine::Vec3 me, int side) {
    for (const engine::SceneObject* s : sight.enemyShots) {
        const engine::Vec3 p = s->transform().position();
        const float ahead = (p.x - me.x) * static_cast<float>(side);
        // Only a spore lying or rolling on the bot's level: a falling one is outrun.
        if (ahead > 0.0f && ahead < kSporeStep && std::abs(p.y - me.y) < 12.0f) return true;
    }
    return false;
}

bool BotSporeBugSkill::sporeRolling(const BotSight& sight, engine::Vec3 me) {
    for (const engine::SceneObject* s : sight.enemyShots) {
        const auto* body = s->getComponent<engine::physics::Rigidbody2D>();
        if (!body) continue;
        const engine::Vec3 p = s->transform().position();
        const float dx = p.x - me.x;
        const float closing = -dx * body->velocity().x; // > 0 when it comes this way
        if (std::abs(dx) < kHopReach && std::abs(dx) > 4.0f && closing > 0.0f && std::abs(p.y - me.y) < 14.0f) return true;
    }
    return false;
}

bool BotSporeBugSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire) {
    const hivebreak::SporeBugScript* bug = find(sight);
    if (!bug) return false;
    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 at = bug->transform().position();
    const bool facingRight = player.transform().localScale().x < 0.0f;
    const float dx = at.x - me.x, dy = at.y - me.y;
    const int toward = dx < 0.0f ? -1 : 1;
    const int face = (toward > 0) != facingRight ? toward : 0;
    const bool level = std::abs(dy) < kLevel;
    const States state = bug->currentState();
    if (static_cast<int>(state) != lastState_) {
        lastState_ = static_cast<int>(state);
        lingerFrames_ = state == States::AttackingState && chance() < kLingerChance ? kLingerFrames : 0;
    }

    // The spores rain round the home point; its own side's end of the arena is out of reach.
    const float home = bug->initialPosition.x;
    const hivebreak::TileMap* map = sight.map ? sight.map->getComponentInChildren<hivebreak::TileMap>() : nullptr;
    const float width = map ? static_cast<float>(map->Columns) * map->TileWidth : 2.0f * home;
    const float left = kEndMargin, right = width - kEndMargin;
    const bool inRain = std::abs(me.x - home) < kRainReach;
    const bool sporesOut = !sight.enemyShots.empty();

    switch (state) {
    case States::AttackingState:
        fire = false;
        jump = false;
        if (lingerFrames_ > 0) {
            --lingerFrames_;
            move = 0;
            break;
        }
        if (inRain || std::abs(me.x - home) < kRainReach + 20.0f) {
            const float target = me.x < home ? left : right;
            move = std::abs(target - me.x) < 6.0f ? 0 : (target < me.x ? -1 : 1);
        } else {
            move = face;
        }
        break;
    case States::TranslatingState:
        fire = level && face == 0;
        if (sporesOut && inRain) {
            move = me.x < home ? -1 : 1;
        } else if (std::abs(dx) < kPathClear && std::abs(dy) < 40.0f) {
            move = -toward;
        } else if (sporesOut) {
            move = face;
        }
        // Otherwise the bot's own plan goes on (it meets the bug where it passes).
        break;
    case States::ExposedState:
        if (std::abs(dy) < 30.0f) {
            // Low: on its level, at a shooting distance, facing it.
            if (std::abs(dx) < kShootNear) move = -toward;
            else if (std::abs(dx) > kShootFar) move = toward;
            else move = face;
            fire = level || std::abs(dy) < 24.0f;
            jump = false;
        } else if (level) {
            move = face;
            fire = true;
        }
        // Higher up the bot's own plan climbs to it.
        break;
    }
    if (move != 0 && sporeAhead(sight, me, move)) move = 0;
    if (sporeRolling(sight, me)) jump = true;
    return true;
}

} // namespace app
