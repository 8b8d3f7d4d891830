#include "app/PlayerBot.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "platform/GamepadInput.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/InstructionDismiss.h"
#include "mission/Tutorial.h"

namespace app {
namespace {

using engine::input::Key;

enum BotKey { kLeft = 1, kRight = 2, kFire = 4 };

Key keyOf(int k) { return k == kLeft ? Key::Left : k == kRight ? Key::Right : Key::X; }

struct Target {
    engine::Vec3 at;
    float distance = std::numeric_limits<float>::max();
    bool found = false;
    bool fast = false; // runs faster than the character can back away
};

bool isFast(const engine::SceneObject& o) {
    const std::string& n = o.name();
    return n.find("Flea") != std::string::npos || n.find("Spider") != std::string::npos ||
           n.find("Scorpion") != std::string::npos;
}

bool isPortal(const engine::SceneObject& o) { return o.name().find("EnemySpawner") != std::string::npos; }

// Keeps `o` in `best` when it is closer to `from`; height counts `heightWeight` times, so
// targets on the character's own level come first.
void consider(Target& best, engine::SceneObject& o, engine::Vec3 from, float heightWeight) {
    const engine::Vec3 p = o.transform().position();
    const float d = std::abs(p.x - from.x) + heightWeight * std::abs(p.y - from.y);
    if (d < best.distance) best = {p, d, true, isFast(o)};
}

// The closest of `objects` to `from`; portals only when `portals` is set.
Target nearest(const std::vector<engine::SceneObject*>& objects, engine::Vec3 from, bool portals = true) {
    Target best;
    for (engine::SceneObject* o : objects)
        if (portals || !isPortal(*o)) consider(best, *o, from, 2.5f);
    return best;
}

// The closest weapon capsule lying free in the arena.
Target nearestCapsule(const std::vector<engine::SceneObject*>& capsules, engine::Vec3 from) {
    Target best;
    for (engine::SceneObject* o : capsules) consider(best, *o, from, 2.0f);
    return best;
}

} // namespace

PlayerBot::PlayerBot(std::uint64_t seed)
    : state_(seed * 0x9E3779B97F4A7C15ull + 1), ground_(engine::Layers::table().mask({"Ground"})),
      foresight_(ground_), flyers_(ground_), guard_(ground_), mantis_(ground_, seed), beetle_(seed), queenBee_(seed),
      sporeBug_(seed), worm_(ground_, seed) {
    // The bot presses the shipped keys, whatever the player rebound.
    platform::GamepadInput::instance().setBindings(platform::InputBindings::defaults());
}

float PlayerBot::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

void PlayerBot::hold(int key, bool down) {
    engine::input::Input& input = engine::input::Input::instance();
    const bool isDown = (heldMask_ & key) != 0;
    if (down == isDown) return;
    if (down) {
        input.pressKey(keyOf(key));
        heldMask_ |= key;
    } else {
        input.releaseKey(keyOf(key));
        heldMask_ &= ~key;
    }
}

void PlayerBot::lateFrame() { decide(); }

bool PlayerBot::climbing(engine::Vec3 target, engine::Vec3 me, int& move, bool& jump) {
    if (jumpCooldown_ > 0 || !foresight_.canJump()) return false;
    float bestGap = std::numeric_limits<float>::max();
    for (int m : {-1, 1}) {
        engine::Vec2 landing;
        if (!foresight_.landing(m, landing)) continue;
        // Higher than now, and not above the target's own level.
        if (landing.y < me.y + 20.0f || landing.y > target.y + 10.0f) continue;
        const float gap = std::abs(landing.x - target.x) + 2.0f * std::abs(landing.y - target.y);
        if (gap < bestGap) {
            bestGap = gap;
            move = m;
        }
    }
    if (bestGap == std::numeric_limits<float>::max()) return false;
    jump = true;
    return true;
}

void PlayerBot::decide() {
    engine::Engine& e = engine::Engine::instance();
    engine::input::Input& input = engine::input::Input::instance();
    if (jumpCooldown_ > 0) --jumpCooldown_;
    if (startCooldown_ > 0) --startCooldown_;

    sight_.look(e);
    engine::SceneObject* map = sight_.map;
    auto* manager = map ? map->getComponent<hivebreak::ChallengeManager>() : nullptr;
    engine::SceneObject* player = sight_.player;
    if (manager && manager->isGameDone && manager->unlockPanel && manager->unlockPanel->activeSelf() &&
        startCooldown_ == 0) {
        // A new item on show: continue to the end panel as a player would.
        input.tapKey(Key::Enter);
        startCooldown_ = 15;
    }
    if (!manager || !player || manager->isGameDone) {
        hold(kLeft, false);
        hold(kRight, false);
        hold(kFire, false);
        return;
    }
    if (!manager->isGamePlaying) {
        // The brief: any pad or keyboard button starts the mission.
        if (!manager->isGamePaused && startCooldown_ == 0) {
            input.tapKey(Key::X);
            startCooldown_ = 15;
        }
        return;
    }
    if (const auto* tutorial = e.findComponent<hivebreak::Tutorial>(); tutorial && tutorial->isShowing()) {
        // An instruction freezes the game until its control is pressed: let go, read it (about
        // a second and a half), then press it.
        hold(kLeft, false);
        hold(kRight, false);
        hold(kFire, false);
        if (!readingInstruction_) {
            readingInstruction_ = true;
            startCooldown_ = 90;
        }
        if (startCooldown_ == 0) {
            const auto action = hivebreak::InstructionDismiss::actionFor(tutorial->currentState);
            const platform::GameAction a = action.value_or(platform::GameAction::RunRight);
            input.tapKey(a == platform::GameAction::Jump ? Key::Up : a == platform::GameAction::Fire ? Key::X : Key::Right);
            startCooldown_ = 15;
        }
        return;
    }
    readingInstruction_ = false;

    const bool seeing = foresight_.observe(*player, sight_.enemies, sight_.enemyShots);
    const engine::Vec3 me = player->transform().position();
    const bool facingRight = player->transform().localScale().x < 0.0f;
    // Walkers first; with every round counted, a portal is not worth them.
    const bool ammoCounts = manager->hasAmmoLimit();
    Target enemy = nearest(sight_.enemies, me, false);
    if (!enemy.found && !ammoCounts) enemy = nearest(sight_.enemies, me);
    Target orb = nearest(sight_.orbs, me);
    Target capsule = nearestCapsule(sight_.capsules, me);

    int move = 0;       // -1 left, +1 right
    bool fire = false;
    bool jump = false;

    if (enemy.found) {
        const float dx = enemy.at.x - me.x, dy = enemy.at.y - me.y;
        const int toward = dx < 0.0f ? -1 : 1;
        const bool level = std::abs(dy) < 18.0f;
        // Walls between the gun and the enemy stop the shots: walk round them instead.
        const bool clear = !engine::physics::Physics2D::linecast({me.x, me.y - 4.0f}, {enemy.at.x, enemy.at.y}, ground_)
                                .collider;
        if (std::abs(dx) < 44.0f && std::abs(dy) < 24.0f) {
            // Close: a quick walker is jumped over where we stand (it runs on underneath);
            // a slow one is shot while backing away.
            if (enemy.fast && std::abs(dx) < 32.0f && dy < 8.0f) {
                jump = true;
                move = 0;
            } else {
                // Backed into a wall: stand and shoot rather than jump onto it.
                move = stuckFrames_ > 3 ? 0 : -toward;
                if (move == 0 && (toward > 0) != facingRight) move = toward;
            }
            fire = true;
        } else if (level && clear) {
            fire = true;
            if ((toward > 0) != facingRight) move = toward; // turn to face it
        } else if (dy > 14.0f) {
            // Above: climb to it by a jump that lands higher up; else most walkers come down
            // sooner or later, so wait for it off to one side.
            fire = false;
            if (!climbing(enemy.at, me, move, jump)) {
                if (std::abs(dx) > 80.0f) {
                    move = toward;
                } else {
                    move = std::abs(dx) < 56.0f ? -toward : 0;
                    if (move == 0 && (toward > 0) != facingRight) move = toward;
                }
            }
        } else {
            // Below or behind a wall: go to it (walking off ledges to drop down).
            move = std::abs(dx) > 10.0f ? toward : wanderDir_;
            fire = level && (toward > 0) == facingRight;
        }
        // Nothing may land on us: step out from under anything falling close above.
        for (engine::SceneObject* o : sight_.enemies) {
            const engine::Vec3 p = o->transform().position();
            const float ox = p.x - me.x, oy = p.y - me.y;
            if (std::abs(ox) < 26.0f && oy > 10.0f && oy < 90.0f) {
                move = ox < 0.0f ? 1 : -1;
                jump = false;
                break;
            }
        }
        // Every round counts: fire only on a clear line at the target we face.
        if (ammoCounts && fire) {
            if (!clear || std::abs(dy) >= 14.0f) fire = false;
            else if ((toward > 0) != facingRight) move = toward; // turn first; the shots follow
        }
    }
    // Flyers come from above and the walkers' plan does not meet them.
    flyers_.adjust(me, facingRight, ammoCounts, sight_.enemies, move, jump, fire);
    // Any enemy level with the gun and in front of it is worth a shot.
    if (!fire && !ammoCounts) {
        for (engine::SceneObject* o : sight_.enemies) {
            const engine::Vec3 p = o->transform().position();
            if (std::abs(p.y - me.y) < 16.0f && ((p.x > me.x) == facingRight) && std::abs(p.x - me.x) < 320.0f) {
                fire = true;
                break;
            }
        }
    }
    const bool danger = enemy.found && enemy.distance < 70.0f;
    if (!danger && capsule.found && capsule.distance < 300.0f) {
        move = capsule.at.x < me.x - 4.0f ? -1 : capsule.at.x > me.x + 4.0f ? 1 : move;
        if (capsule.at.y > me.y + 14.0f && std::abs(capsule.at.x - me.x) < 70.0f && chance() < 0.2f) jump = true;
    } else if (!danger && orb.found && orb.distance < 120.0f) {
        move = orb.at.x < me.x - 3.0f ? -1 : orb.at.x > me.x + 3.0f ? 1 : move;
        if (orb.at.y > me.y + 14.0f && std::abs(orb.at.x - me.x) < 40.0f) jump = true;
    }
    // Every enemy through a teleporter counts: guard the gate most at risk.
    const bool guarding = gates_.plan(sight_, *manager, me, facingRight, move, fire);
    if (move == 0 && !fire && !guarding) {
        // Nothing to do: wander, so enemies on other levels come into line.
        if (wander_ <= 0) {
            wander_ = 20 + static_cast<int>(chance() * 40.0f);
            wanderDir_ = chance() < 0.5f ? -1 : 1;
        }
        --wander_;
        move = wanderDir_;
        if (chance() < 0.04f) jump = true;
    }
    // Walking into a wall: jump over it or turn round.
    if (move != 0 && std::abs(me.x - lastX_) < 0.2f) {
        if (++stuckFrames_ > 6) {
            jump = true;
            if (stuckFrames_ > 20) {
                wanderDir_ = -move;
                wander_ = 30;
                stuckFrames_ = 0;
            }
        }
    } else {
        stuckFrames_ = 0;
    }
    lastX_ = me.x;

    // A guard mission: the ally comes before the kills and the pickups.
    if (guard_.plan(sight_, *player, move, jump, fire) && guard_.allyAbove())
        climbing(guard_.allyAt(), me, move, jump);

    // Never jump onto a slow walker close by: it is still there when we come down.
    for (engine::SceneObject* o : sight_.enemies) {
        const engine::Vec3 p = o->transform().position();
        if (!isFast(*o) && std::abs(p.x - me.x) < 52.0f && p.y - me.y < 10.0f && p.y - me.y > -40.0f) {
            jump = false;
            break;
        }
    }

    mantis_.plan(sight_, *player, move, jump, fire);
    // A boss fight has its own plan, which the look ahead would only spoil.
    const bool bossPlan = beetle_.plan(sight_, *player, move, jump, fire) ||
                          queenBee_.plan(sight_, *player, move, jump, fire) ||
                          worm_.plan(sight_, *player, move, jump, fire);
    sporeBug_.plan(sight_, *player, move, jump, fire);

    // Last, the look ahead: when the plan runs into an enemy, take the safest way that stays
    // closest to it.
    if (seeing && !bossPlan) {
        const bool canJump = foresight_.canJump() && jumpCooldown_ == 0;
        jump = jump && canJump;
        if (foresight_.bestDanger(move, jump) > 0) {
            int bestKey = std::numeric_limits<int>::max();
            int bestMove = move;
            bool bestJump = jump;
            for (int m : {move, -1, 0, 1}) {
                for (bool j : {jump, !jump}) {
                    if (j && !canJump) continue;
                    const int key = foresight_.bestDanger(m, j) * 4 + (m != move ? 2 : 0) + (j != jump ? 1 : 0);
                    if (key < bestKey) {
                        bestKey = key;
                        bestMove = m;
                        bestJump = j;
                    }
                }
            }
            move = bestMove;
            jump = bestJump;
        }
    }

    // The look ahead cannot tell how tall a mantis stands: no jump onto it.
    mantis_.vetoJump(sight_, *player, jump);
    // Nor does it know the ally: a hop lets the walker at its side through.
    if (guard_.holdGround()) jump = false;

    hold(kLeft, move < 0);
    hold(kRight, move > 0);
    hold(kFire, fire);
    if (jump && jumpCooldown_ == 0) {
        input.tapKey(Key::Up);
        jumpCooldown_ = 12;
    }
}

} // namespace app
