#include "app/BotGuardSkill.h"

#include <cmath>
#include <limits>
#include <string>

#include "app/BotFlyerSkill.h"
#include "app/BotSight.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace app {
namespace {

constexpr float kSettle = 5.0f;      // close enough to the post to stand, px
constexpr float kLevel = 16.0f;      // level with the gun: a shot meets it, px
constexpr float kSameFloor = 20.0f;  // the guard stands on the ally's own floor, px
constexpr float kHeightWeight = 2.0f; // an insect on another floor is farther from the ally than it looks
constexpr float kBelow = 30.0f;      // this far under the ally's feet a walker is no threat, px
constexpr float kStep = 10.0f;       // how far ahead the floor is felt for, px
constexpr float kFeel = 22.0f;       // how far down: the character's half height and a little, px
constexpr float kOutFromUnder = 130.0f; // fallen below the ally: this far out to find a way up, px

bool isPortal(const engine::SceneObject& o) { return o.name().find("EnemySpawner") != std::string::npos; }

} // namespace

float BotGuardSkill::post(float allyX, float threatX) { return allyX + (threatX < allyX ? -kPost : kPost); }

bool BotGuardSkill::groundAhead(engine::Vec3 me, int move) const {
    return engine::physics::Physics2D::raycast({me.x + kStep * static_cast<float>(move), me.y}, {0.0f, -1.0f}, kFeel,
                                               ground_)
        .collider;
}

bool BotGuardSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump,
                         bool& fire) {
    allyAbove_ = false;
    holdGround_ = false;
    if (!sight.buddy) return false;
    const engine::Vec3 ally = sight.buddy->transform().position();
    const engine::Vec3 me = player.transform().position();
    allyAt_ = ally;
    const bool facingRight = player.transform().localScale().x < 0.0f;

    const engine::SceneObject* threat = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::SceneObject* o : sight.enemies) {
        if (isPortal(*o)) continue;
        const engine::Vec3 p = o->transform().position();
        // A walker on a floor below never climbs back up to the ally.
        if (p.y < ally.y - kBelow && !BotFlyerSkill::isFlyer(*o)) continue;
        const float d = std::abs(p.x - ally.x) + kHeightWeight * std::abs(p.y - ally.y);
        if (d < best) {
            best = d;
            threat = o;
        }
    }

    auto toward = [&](float x) { return x < me.x ? -1 : 1; };
    const bool onAllyFloor = std::abs(me.y - ally.y) <= kSameFloor;
    if (me.y < ally.y - kSameFloor) {
        // Fallen below: out from under the ally's floor, where a jump lands higher.
        allyAbove_ = true;
        move = std::abs(me.x - ally.x) < kOutFromUnder ? -toward(ally.x) : toward(ally.x);
        return true;
    }
    // Never walk off the ally's floor: the way back may be long. (In the air, the jump goes on.)
    const bool standing = onAllyFloor && groundAhead(me, 0);
    auto keepFloor = [&] {
        if (standing && move != 0 && !groundAhead(me, move)) move = 0;
    };
    if (!threat || best > kAlert) {
        // Nothing at the ally: free to fight and collect, not far off.
        if (std::abs(me.x - ally.x) > kLeash || !onAllyFloor) move = toward(ally.x);
        keepFloor();
        return true;
    }

    const engine::Vec3 t = threat->transform().position();
    const float postX = post(ally.x, t.x);
    const int threatSide = t.x < ally.x ? -1 : 1;
    const int faceIt = toward(t.x);
    const bool facing = (faceIt > 0) == facingRight;
    // Already out on the threat's side, with the threat still beyond: the shots meet it first.
    const bool between = (me.x - ally.x) * threatSide > 0.0f && (t.x - me.x) * threatSide > 0.0f &&
                         std::abs(me.x - ally.x) < 3.0f * kPost;
    if (!onAllyFloor) {
        move = toward(ally.x); // back down to the ally's floor first
    } else if (!between && std::abs(me.x - postX) > kSettle) {
        move = toward(postX);
    } else {
        move = facing ? 0 : faceIt; // one step turns the character
    }
    // Held fire keeps the facing (moonwalk): let go to turn.
    if (!facing && move == faceIt) fire = false;
    keepFloor();
    // A hop over a walker lets it through to the ally.
    if (std::abs(t.y - ally.y) < kSameFloor) jump = false;
    // One at the ally's side (a spider hopping after us among them) is shot now, hop or not.
    const bool close = std::abs(t.x - ally.x) < kClose && std::abs(t.y - ally.y) < 2.0f * kSameFloor;
    holdGround_ = close && onAllyFloor;

    if (std::abs(t.y - me.y) < kLevel || holdGround_) {
        const bool clear =
            !engine::physics::Physics2D::linecast({me.x, me.y - 4.0f}, {t.x, t.y}, ground_).collider;
        fire = facing && clear;
    }
    return true;
}

} // namespace app
