#include "app/BotGateSkill.h"

#include <algorithm>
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
constexpr float kReach = 100.0f;    // px: closer than this every gun the capsules give hits
constexpr float kSwitch = 0.6f;     // another gate's walker must come this much sooner to switch

bool isPortal(const engine::SceneObject& o) { return o.name().find("EnemySpawner") != std::string::npos; }

} // namespace

void BotGateSkill::findGates(const engine::SceneObject& map) {
    gatesOf_ = &map;
    guarded_ = kNoGate;
    gates_.clear();
    // The gates stand on the arena's tiles, children of its tile map.
    for (const auto& part : map.children())
        for (const auto& piece : part->children())
            if (piece->name().find("Teleporter") != std::string::npos) gates_.push_back(piece->transform().position());
}

bool BotGateSkill::worstThreat(const BotSight& sight, Threat& out) {
    // Each gate's soonest walker.
    std::vector<Threat> soonest(gates_.size());
    std::vector<bool> seen(gates_.size(), false);
    for (const engine::SceneObject* o : sight.enemies) {
        if (isPortal(*o) || BotFlyerSkill::isFlyer(*o)) continue;
        const engine::Vec3 p = o->transform().position();
        const auto last = lastX_.find(o);
        const float step = last == lastX_.end() ? 0.0f : p.x - last->second;
        for (std::size_t i = 0; i < gates_.size(); ++i) {
            const engine::Vec3& g = gates_[i];
            const float dx = g.x - p.x;
            if (std::abs(p.y - g.y) > kLevel || std::abs(dx) > kWatch) continue;
            // Walking away, it may still turn at a wall: it counts, but as if it were standing.
            const float pace = step * dx > 0.0f ? std::max(std::abs(step), kSlowest) : kSlowest;
            const float frames = std::abs(dx) / pace;
            if (!seen[i] || frames < soonest[i].frames) {
                soonest[i] = {g, p, frames};
                seen[i] = true;
            }
        }
    }
    const std::size_t none = gates_.size();
    std::size_t best = none;
    for (std::size_t i = 0; i < gates_.size(); ++i)
        if (seen[i] && (best == none || soonest[i].frames < soonest[best].frames)) best = i;
    if (best == none) return false;
    // The gate being guarded keeps the guard unless another is clearly sooner: running to and
    // fro between two gates guards neither.
    if (guarded_ < gates_.size() && best != guarded_ && seen[guarded_] &&
        soonest[best].frames > kSwitch * soonest[guarded_].frames)
        best = guarded_;
    guarded_ = best;
    out = soonest[best];
    return true;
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
    if (!onGateFloor && me.y > threat.gate.y) {
        // Up on a shelf over the gate's floor: off it toward the walker, down to meet it.
        move = std::abs(ex - me.x) > kAtPost ? toEnemy : (gx < me.x ? -1 : 1);
    } else if (between || behind) {
        // Near enough for the short guns too; then stand and shoot.
        move = std::abs(ex - me.x) > kReach || !facing ? toEnemy : 0;
    } else {
        // Else to the post on the walker's side of the gate (through the gate: it lets us by).
        const float post = gx + (ex < gx ? -kStandOff : kStandOff);
        move = std::abs(post - me.x) < kAtPost ? (facing ? 0 : toEnemy) : (post < me.x ? -1 : 1);
    }
    fire = fire || (std::abs(threat.enemy.y - me.y) < kGunLevel && facing);
    return true;
}

} // namespace app
