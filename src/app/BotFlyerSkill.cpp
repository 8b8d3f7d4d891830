#include "app/BotFlyerSkill.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace app {
namespace {

// Past this (|dx| + |dy|, reference pixels) a flyer is left to the walkers' plan.
constexpr float kNear = 150.0f;
// Level with the gun: a shot meets it.
constexpr float kLevel = 12.0f;

} // namespace

bool BotFlyerSkill::isFlyer(const engine::SceneObject& o) { return o.name().find("Flying") != std::string::npos; }

void BotFlyerSkill::adjust(engine::Vec3 me, bool facingRight, bool ammoCounts,
                           const std::vector<engine::SceneObject*>& enemies, int& move, bool& jump, bool& fire) const {
    const engine::SceneObject* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    bool walkerClose = false; // then the walkers' plan keeps the feet; the flyer only gets shots
    for (const engine::SceneObject* o : enemies) {
        const engine::Vec3 p = o->transform().position();
        if (!isFlyer(*o)) {
            if (o->name().find("EnemySpawner") == std::string::npos && std::abs(p.x - me.x) < 64.0f &&
                std::abs(p.y - me.y) < 32.0f)
                walkerClose = true;
            continue;
        }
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

    if (std::abs(dy) < kLevel) {
        if (!facing && !walkerClose) move = toward;
        if (!ammoCounts) {
            fire = true;
        } else {
            // Every round counts: a flyer level with us is the one to save them for, and only
            // near, in clear view and once we face it.
            const bool clear = !engine::physics::Physics2D::linecast(me.xy(), p.xy(), ground_).collider;
            fire = facing && clear && std::abs(dx) < 100.0f;
        }
        return;
    }
    if (walkerClose) return;
    if (std::abs(dx) < 40.0f && dy >= kLevel && dy < 60.0f) {
        // Diving on us: out from under it; the shots come once it is level.
        move = -toward;
        jump = false;
        fire = fire && !ammoCounts;
        return;
    }
    if (dy > 0.0f && !facing && std::abs(dx) < 140.0f) move = toward; // face it while it comes down
}

} // namespace app
