#include "app/PlayerBot.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "mission/ChallengeManager.h"

namespace app {
namespace {

using engine::input::Key;

enum BotKey { kLeft = 1, kRight = 2, kFire = 4 };

Key keyOf(int k) { return k == kLeft ? Key::Left : k == kRight ? Key::Right : Key::X; }

struct Target {
    engine::Vec3 at;
    float distance = std::numeric_limits<float>::max();
    bool found = false;
};

// The closest object tagged `tag` to `from`, weighting height so that targets on the
// character's own level come first.
Target nearest(std::string_view tag, engine::Vec3 from) {
    Target best;
    for (engine::SceneObject* o : engine::Engine::instance().findAllWithTag(tag)) {
        engine::Vec3 p = o->transform().position();
        float d = std::abs(p.x - from.x) + 2.5f * std::abs(p.y - from.y);
        if (d < best.distance) best = {p, d, true};
    }
    return best;
}

Target nearestCapsule(engine::Vec3 from) {
    Target best;
    engine::Engine::instance().forEachObject([&](engine::SceneObject& o) {
        if (o.parent() == nullptr && o.name().find("Capsule") != std::string::npos) {
            engine::Vec3 p = o.transform().position();
            float d = std::abs(p.x - from.x) + 2.0f * std::abs(p.y - from.y);
            if (d < best.distance) best = {p, d, true};
        }
        return true;
    });
    return best;
}

} // namespace

PlayerBot::PlayerBot(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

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

void PlayerBot::decide() {
    engine::Engine& e = engine::Engine::instance();
    engine::input::Input& input = engine::input::Input::instance();
    if (jumpCooldown_ > 0) --jumpCooldown_;
    if (startCooldown_ > 0) --startCooldown_;

    engine::SceneObject* map = e.findWithTag("Map");
    auto* manager = map ? map->getComponent<hivebreak::ChallengeManager>() : nullptr;
    engine::SceneObject* player = e.findWithTag("Player");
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

    const engine::Vec3 me = player->transform().position();
    const bool facingRight = player->transform().localScale().x < 0.0f;
    Target enemy = nearest("Enemy", me);
    Target orb = nearest("Orb", me);
    Target capsule = nearestCapsule(me);

    int move = 0;       // -1 left, +1 right
    bool fire = false;
    bool jump = false;

    if (enemy.found) {
        const float dx = enemy.at.x - me.x, dy = enemy.at.y - me.y;
        const bool level = std::abs(dy) < 16.0f;
        const int toward = dx < 0.0f ? -1 : 1;
        if (level) {
            fire = true;
            // Face the enemy; back off when it is close, otherwise hold the line.
            if (std::abs(dx) < 48.0f) {
                move = -toward;
                if (std::abs(dx) < 30.0f) jump = true;
            } else if ((toward > 0) != facingRight) {
                move = toward;
            }
        } else if (std::abs(dx) < 36.0f && std::abs(dy) < 40.0f) {
            jump = dy < 0.0f || chance() < 0.3f; // an enemy just above or below: get out of the way
            move = -toward;
            fire = true;
        } else {
            fire = (toward > 0) == facingRight && chance() < 0.5f;
        }
    }
    if (move == 0 && capsule.found && capsule.distance < 260.0f) {
        move = capsule.at.x < me.x - 4.0f ? -1 : capsule.at.x > me.x + 4.0f ? 1 : 0;
        if (capsule.at.y > me.y + 14.0f && std::abs(capsule.at.x - me.x) < 60.0f) jump = true;
    }
    if (move == 0 && orb.found && orb.distance < 160.0f) {
        move = orb.at.x < me.x - 3.0f ? -1 : orb.at.x > me.x + 3.0f ? 1 : 0;
        if (orb.at.y > me.y + 14.0f && std::abs(orb.at.x - me.x) < 40.0f) jump = true;
    }
    if (move == 0 && !fire) {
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

    hold(kLeft, move < 0);
    hold(kRight, move > 0);
    hold(kFire, fire);
    if (jump && jumpCooldown_ == 0) {
        input.tapKey(Key::Up);
        jumpCooldown_ = 12;
    }
}

} // namespace app
