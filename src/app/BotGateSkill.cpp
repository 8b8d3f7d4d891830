#include "app/BotGateSkill.h"

#include <cmath>
#include <string>

#include "app/BotFlyerSkill.h"
#include "app/BotSight.h"
#include "engine/SceneObject.h"
#include "mission/ChallengeManager.h"

namespace app {
namespace {

constexpr float kLevel = 24.0f;     // px of height within which a walker is on the gate's floor
constexpr float kWatch = 300.0f;    // px from a gate past which a walker is no threat yet
constexpr float kSlowest = 0.4f;    // px a frame: a walker standing still still counts, slowly
constexpr float kStandOff = 30.0f;  // px from the gate the guard post stands, toward the walker
constexpr float kAtPost = 6.0f;     // px from the post that count as there
constexpr float kCloseFight = 40.0f; // px: a walker this close is the walkers' plan's
constexpr float kGunLevel = 16.0f;  // px of height a shot meets

bool isPortal(const engine::SceneObject& o) { return o.name().find("EnemySpawner") != std::string::npos; }

} // namespace

void BotGateSkill::findGates(const engine::SceneObject& map) {
    gatesOf_ = &map;
    gates_.clear();
    // The gates stand on the arena's tiles, children of its tile map.
    for (const auto& part : map.children())
        for (const auto& piece : part->children())
            if (piece->name().find("Teleporter") != std::string::npos) gates_.push_back(piece->transform().position());
}

bool BotGateSkill::worstThreat(const BotSight& sight, Threat& out) const {
    bool found = false;
    for (const engine::SceneObject* o : sight.enemies) {
        if (isPortal(*o) || BotFlyerSkill::isFlyer(*o)) continue;
        const engine::Vec3 p = o->transform().position();
        const auto last = lastX_.find(o);
        const float step = last == lastX_.end() ? 0.0f : p.x - last->second;
        for (const engine::Vec3& g : gates_) {
            const float dx = g.x - p.x;
            if (std::abs(p.y - g.y) > kLevel || std::abs(dx) > kWatch) continue;
            // Walking away, it may still turn at a wall: it counts, but as if it were standing.
            const float pace = step * dx > 0.0f ? std::max(std::abs(step), kSlowest) : kSlowest;
            const float frames = std::abs(dx) / pace;
            if (!found || frames < out.frames) {
                out = {g, p, frames};
                found = true;
            }
        }
    }
    return found;
}

bool BotGateSkill::plan(const BotSight& sight, const hivebreak::ChallengeManager& manager, engine::Vec3 me,
                        bool facingRight, int& move, bool& fire) {
    if (manager.selectedMode != hivebreak::ChallengeManager::LevelMode::PortalTouch || !sight.map) return false;
    if (gatesOf_ != sight.map) findGates(*sight.map);
    Threat threat;
    const bool found = !gates_.empty() && worstThreat(sight, threat);
    lastX_.clear();
    for (const engine::SceneObject* o : sight.enemies) lastX_[o] = o->transform().position().x;
    if (!found) return false;

    const float ex = threat.enemy.x, gx = threat.gate.x;
    if (std::abs(ex - me.x) < kCloseFight && std::abs(threat.enemy.y - me.y) < kLevel) return false;
    const int toEnemy = ex < me.x ? -1 : 1;
    const bool facing = (toEnemy > 0) == facingRight;
    const bool onGateFloor = std::abs(me.y - threat.gate.y) < kLevel;
    // Already between the walker and its gate, or behind it: turn on it and shoot.
    const bool between = onGateFloor && (me.x - gx) * (ex - gx) > 0.0f && std::abs(me.x - gx) < std::abs(ex - gx);
    const bool behind = onGateFloor && (ex - gx) * (me.x - ex) > 0.0f;
    if (between || behind) {
        move = facing ? 0 : toEnemy;
    } else {
        // Else to the post on the walker's side of the gate (through the gate: it lets us by).
        const float post = gx + (ex < gx ? -kStandOff : kStandOff);
        move = std::abs(post - me.x) < kAtPost ? (facing ? 0 : toEnemy) : (post < me.x ? -1 : 1);
    }
    fire = fire || (std::abs(threat.enemy.y - me.y) < kGunLevel && facing);
    return true;
}

} // namespace app
