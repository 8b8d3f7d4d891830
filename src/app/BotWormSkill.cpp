#include "app/BotWormSkill.h"

#include <algorithm>
#include <cmath>

#include "app/BotSight.h"
#include "enemies/DWormBullet.h"
#include "enemies/DWormTentacleLogicScript.h"
#include "enemies/DimensionWormScript.h"
#include "engine/MathUtil.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace app {
namespace {
using States = hivebreak::DimensionWormScript::States;

// Where it stands, by the worm's x: the high terrace level with the worm, the low terrace
// below it, the floor between (Space 16's bowl).
constexpr float kHighX = 240.0f;
constexpr float kLowX = 165.0f;
constexpr float kFloorX = 110.0f;
constexpr float kRunSpan = 125.0f;    // the floor run turns this far either side of the worm
constexpr float kSweep = 75.0f;       // degrees a beam turns (25 a second for 3 s)
constexpr float kMargin = 7.0f;       // degrees of the character's size and the ray's width
constexpr float kGreedChance = 0.35f;  // beams it stays up through
constexpr float kTentacleGap = 40.0f; // a tentacle nearer than this is run from
constexpr float kNotice = 0.7f;       // chance a frame of reading the shots coming
constexpr float kLookAhead = 2.5f;    // seconds of a shot's flight it looks ahead
constexpr float kRunSpeed = 120.0f;   // the character's run, px/s
constexpr float kShotClear = 14.0f;   // px between a shot and the character that is enough
constexpr float kHitHalfHeight = 20.0f; // the character's half height and the shot's radius
constexpr float kHitHalfWidth = 12.0f;
constexpr float kFloorLeft = 165.0f;  // the floor between the terraces
constexpr float kFloorRight = 435.0f;
constexpr float kEarlyTurn = 50.0f;   // past this far out the run may turn early...
constexpr float kWideOpen = 40.0f;    // ...when the way back is this clear

float wrap(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}
} // namespace

float BotWormSkill::chance() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(state_ % 10000) / 10000.0f;
}

bool BotWormSkill::swept(engine::Vec3 worm, engine::Vec3 at, float angle, float end) {
    const float theta = wrap(std::atan2(at.y - worm.y, at.x - worm.x) / engine::math::kRadiansPerDegree);
    // The arc from `angle` to `end`, whichever way it turns, widened by the margin.
    const float from = end >= angle ? angle : end;
    const float span = std::abs(end - angle);
    const float off = wrap(theta - from + kMargin);
    return off <= span + 2.0f * kMargin;
}

bool BotWormSkill::wallAhead(engine::Vec3 me, int dir) const {
    return engine::physics::Physics2D::raycast({me.x, me.y - 6.0f}, {static_cast<float>(dir), 0.0f}, 16.0f, ground_).collider;
}

void BotWormSkill::goTo(engine::Vec3 me, float x, int& move, bool& jump) const {
    if (std::abs(x - me.x) < 6.0f) return;
    move = x < me.x ? -1 : 1;
    if (wallAhead(me, move)) jump = true;
}

float BotWormSkill::clearance(const BotSight& sight, engine::Vec3 me, int m) const {
    // Each shot's straight flight against the character's run, a frame at a time: how near it
    // comes (px between the edges; negative is a hit).
    float clear = 1e9f;
    for (const engine::SceneObject* o : sight.enemyShots) {
        const auto* shot = o->getComponent<hivebreak::DWormBullet>();
        if (!shot) continue;
        const engine::Vec3 p = o->transform().position();
        for (float t = 0.0f; t < kLookAhead; t += 1.0f / 30.0f) {
            const float bx = p.x + shot->direction.x * shot->velocity * t;
            const float by = p.y + shot->direction.y * shot->velocity * t;
            const float px = std::clamp(me.x + static_cast<float>(m) * kRunSpeed * t, kFloorLeft, kFloorRight);
            if (std::abs(by - me.y) < kHitHalfHeight) clear = std::min(clear, std::abs(bx - px) - kHitHalfWidth);
        }
    }
    return clear;
}

void BotWormSkill::dodge(const BotSight& sight, engine::Vec3 me, float wormX, int& move) {
    const bool atEnd = (runDir_ > 0 && me.x > wormX + kRunSpan) || (runDir_ < 0 && me.x < wormX - kRunSpan);
    const bool outward = (me.x - wormX) * static_cast<float>(runDir_) > kEarlyTurn;
    const bool noticed = chance() < kNotice;
    const float ahead = noticed ? clearance(sight, me, runDir_) : 1e9f;
    const float back = noticed ? clearance(sight, me, -runDir_) : 1e9f;
    // Turn at the end, or early while the way back is wide open.
    if (atEnd || (outward && back > kWideOpen)) {
        if (!noticed || back >= kShotClear || back >= ahead || atEnd) runDir_ = -runDir_;
    }
    move = runDir_;
    if (!noticed) return;
    const float now = clearance(sight, me, move);
    if (now >= kShotClear) return;
    // Boxed in: whichever of the three stays clearest.
    float best = now;
    for (int m : {-move, 0}) {
        const float c = clearance(sight, me, m);
        if (c > best) {
            best = c;
            move = m;
        }
    }
    if (move != 0) runDir_ = move;
}

bool BotWormSkill::plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire) {
    const hivebreak::DimensionWormScript* worm = nullptr;
    const engine::SceneObject* tentacle = nullptr;
    for (engine::SceneObject* o : sight.enemies) {
        if (const auto* w = o->getComponent<hivebreak::DimensionWormScript>()) worm = w;
        if (const auto* t = o->getComponent<hivebreak::DWormTentacleLogicScript>())
            if (t->shouldUpdate) tentacle = o;
    }
    if (!worm) return false;

    const engine::Vec3 me = player.transform().position();
    const engine::Vec3 at = worm->transform().position();
    const bool facingRight = player.transform().localScale().x < 0.0f;
    const States state = worm->state();
    move = 0;
    jump = false;
    fire = false;
    if (static_cast<int>(state) != lastState_) {
        lastState_ = static_cast<int>(state);
        if (state == States::MoveFront) greedy_ = chance() < kGreedChance;
    }
    auto face = [&](float x) {
        const int toward = x < me.x ? -1 : 1;
        if ((toward > 0) != facingRight) move = toward;
    };

    if (tentacle) {
        // Shoot it as it comes level; give ground while there is ground to give.
        const engine::Vec3 t = tentacle->transform().position();
        const float dx = t.x - me.x, dy = t.y - me.y;
        const int away = dx < 0.0f ? 1 : -1;
        const bool room = !wallAhead(me, away);
        if (std::abs(dx) < kTentacleGap && room) {
            move = away;
        } else if (std::abs(dy) < 16.0f) {
            face(t.x);
            fire = true;
        } else if (room) {
            move = away; // it follows down to the character's level
        } else {
            face(t.x);
        }
        if (move != 0 && wallAhead(me, move)) jump = true;
        return true;
    }

    switch (state) {
    case States::Intro:
    case States::MoveBack:
    case States::BackAttack: {
        // To and fro on the floor: an aimed shot lands where it stood.
        if (me.y > at.y - 60.0f) {
            goTo(me, at.x, move, jump); // down from the terraces first
            break;
        }
        dodge(sight, me, at.x, move);
        break;
    }
    case States::MoveFront:
    case States::FrontAttack: {
        if (state == States::MoveFront) {
            // The side is the one it stands on as the beam comes; the sweep turns toward it.
            side_ = me.x > at.x ? 1 : -1;
            sweepSign_ = side_ > 0 ? 1.0f : -1.0f;
        }
        const int next = (worm->currentIndex + 1) % static_cast<int>(worm->values.size());
        const hivebreak::DimensionWormScript::States s = state;
        float angle = static_cast<float>(worm->values[static_cast<std::size_t>(state == States::MoveFront ? next : worm->currentIndex)]);
        float end = angle + sweepSign_ * kSweep;
        if (s == States::FrontAttack) {
            if (const engine::SceneObject* beam = worm->bullet.get()) {
                const float start = angle;
                const float now = wrap(beam->transform().eulerZ());
                // Unwrap the beam's turn so far onto the start's side.
                float turned = now - wrap(start);
                if (turned > 180.0f) turned -= 360.0f;
                if (turned < -180.0f) turned += 360.0f;
                angle = start + turned;
            }
        }
        const float side = static_cast<float>(side_);
        const engine::Vec3 high{at.x + side * kHighX, at.y, 0.0f};
        const engine::Vec3 low{at.x + side * kLowX, at.y - 36.0f, 0.0f};
        const engine::Vec3 floor{at.x + side * kFloorX, at.y - 72.0f, 0.0f};
        engine::Vec3 spot = floor;
        if (greedy_ || !swept(at, high, angle, end)) spot = high;
        else if (!swept(at, low, angle, end)) spot = low;
        goTo(me, spot.x, move, jump);
        if (move == 0) face(at.x);
        fire = std::abs(me.y - at.y) < 22.0f && ((at.x > me.x) == facingRight);
        break;
    }
    case States::Tentacle:
        // Gone: wait on the floor for its tentacle.
        if (me.y > at.y - 60.0f) goTo(me, at.x - side_ * kFloorX, move, jump);
        break;
    }
    return true;
}

} // namespace app
