#include "app/BotFlyerSkill.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/SceneObject.h"

namespace app {
namespace {

// Past this (|dx| + |dy|, reference pixels) a flyer is left to the walkers' plan.
constexpr float kNear = 150.0f;
// Level with the gun: a shot meets it.
constexpr float kLevel = 12.0f;
// A jump's reach above the gun (the characters jump about 40 px).
constexpr float kJumpReach = 44.0f;

} // namespace

bool BotFlyerSkill::isFlyer(const engine::SceneObject& o) { return o.name().find("Flying") != std::string::npos; }

void BotFlyerSkill::adjust(engine::Vec3 me, bool facingRight, bool ammoCounts,
                           const std::vector<engine::SceneObject*>& enemies, int& move, bool& jump, bool& fire) const {
    const engine::SceneObject* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::SceneObject* o : enemies) {
        if (!isFlyer(*o)) continue;
        const engine::Vec3 p = o->transform().position();
        const float d = std::abs(p.x - me.x) + std::abs(p.y - me.y);
        if (d < best) {
            best = d;
            closest = o;
        }
    }
    if (!closest || best > kNear) return;
    const engine::Vec3 p = closest->transform().position();
    const float dx = p.x - me.x, dy = p.y - me.y;
    const int toward = dx < 0.0f ? -1 : 1;
    const bool facing = (toward > 0) == facingRight;

    if (std::abs(dx) < 22.0f && dy > -8.0f && dy < 48.0f) {
        // Diving on us: out from under it; the shots come once it is level.
        move = -toward;
        jump = false;
        fire = fire && !ammoCounts;
        return;
    }
    if (std::abs(dy) < kLevel) {
        if (!facing) move = toward;
        fire = facing || !ammoCounts;
        return;
    }
    if (dy > kLevel && dy < kJumpReach && std::abs(dx) < 110.0f && facing) {
        // Just overhead and in front: up to meet it, firing.
        jump = true;
        fire = !ammoCounts;
        return;
    }
    if (dy > 0.0f && !facing && std::abs(dx) < 110.0f) move = toward; // face it while it comes down
}

} // namespace app
