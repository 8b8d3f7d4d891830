#include "app/BotForesight.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "flow/Tags.h"
#include "platform/CharacterMover2D.h"
#include "player/PlayerScript.h"

namespace app {
namespace {

constexpr int kSteps = 18;          // look ahead, in steps of one frame (0.6 s at 30 fps)
constexpr float kStep = 1.0f / 30.0f;
constexpr float kMargin = 3.0f;     // room kept round the character, world units
constexpr float kSkin = 0.5f;
constexpr float kEnemyGravity = -900.0f;
constexpr float kFloorSearch = 400.0f;
constexpr float kTeleport = 40.0f;  // a bigger jump in a frame is a pooled copy put elsewhere

using engine::Vec2;

// The hurting box of an enemy or shot: its box or circle collider, scaled (else a small box).
void hurtBox(const engine::SceneObject& o, Vec2& centre, Vec2& half) {
    const engine::Vec3 p = o.transform().position();
    const engine::Vec3 s = o.transform().lossyScale();
    const float sx = std::abs(s.x), sy = std::abs(s.y);
    if (auto* box = o.getComponent<engine::physics::BoxCollider2D>()) {
        const float ox = s.x < 0.0f ? -box->offset.x : box->offset.x;
        centre = {p.x + ox * sx, p.y + box->offset.y * sy};
        half = {box->size.x * 0.5f * sx, box->size.y * 0.5f * sy};
        return;
    }
    if (auto* circle = o.getComponent<engine::physics::CircleCollider2D>()) {
        const float ox = s.x < 0.0f ? -circle->offset.x : circle->offset.x;
        centre = {p.x + ox * sx, p.y + circle->offset.y * sy};
        half = {circle->radius * sx, circle->radius * sy};
        return;
    }
    centre = {p.x, p.y};
    half = {5.0f, 5.0f};
}

} // namespace

bool BotForesight::observe(engine::SceneObject& player) {
    engine::Engine& e = engine::Engine::instance();
    auto* script = player.getComponent<hivebreak::PlayerScript>();
    auto* mover = player.getComponent<platform::CharacterMover2D>();
    ready_ = script != nullptr && mover != nullptr;
    if (!ready_) return false;

    gravity_ = script->gravity;
    runSpeed_ = script->runSpeed;
    groundDamping_ = script->groundDamping;
    airDamping_ = script->inAirDamping;
    jumpSpeed_ = std::sqrt(2.0f * script->jumpHeight * -script->gravity);
    maxJumps_ = script->maxJumps;
    if (auto* box = player.getComponent<engine::physics::BoxCollider2D>()) {
        boxOffset_ = box->offset;
        boxHalf_ = box->size * 0.5f;
    }
    const engine::Vec3 p = player.transform().position();
    start_.pos = {p.x, p.y};
    start_.velocity = {mover->velocity.x, mover->velocity.y};
    start_.grounded = mover->isGrounded();
    start_.jumps = start_.grounded ? 0 : std::max(script->jumpsLeft, 1);
    if (start_.grounded) start_.velocity.y = 0.0f;
    canJump_ = start_.grounded || start_.jumps < maxJumps_;

    const float dt = e.time().deltaTime();
    std::unordered_map<const engine::SceneObject*, Vec2> seen;
    threats_.clear();
    for (std::string_view tag : {hivebreak::tags::Enemy, hivebreak::tags::EnemyAmmo}) {
        for (engine::SceneObject* o : e.findAllWithTag(tag)) {
            Box b;
            hurtBox(*o, b.centre, b.half);
            const engine::Vec3 at = o->transform().position();
            const Vec2 now{at.x, at.y};
            if (auto it = lastSeen_.find(o); it != lastSeen_.end() && dt > 0.0f) {
                const Vec2 moved = now - it->second;
                if (std::abs(moved.x) < kTeleport && std::abs(moved.y) < kTeleport) b.velocity = moved / dt;
            }
            b.falling = std::abs(b.velocity.y) > 1.0f && tag != hivebreak::tags::EnemyAmmo;
            if (b.falling) {
                // It comes down on whatever is under it, not through it.
                const Vec2 feet{b.centre.x, b.centre.y - b.half.y + kSkin};
                auto floor = engine::physics::Physics2D::raycast(feet, {0.0f, -1.0f}, kFloorSearch, ground_);
                b.floorY = floor ? floor.point.y + b.half.y : -kFloorSearch;
            }
            seen[o] = now;
            threats_.push_back(b);
        }
    }
    lastSeen_ = std::move(seen);
    return true;
}

void BotForesight::step(Body& b, int move, bool jump, float dt) const {
    if (b.grounded) {
        b.jumps = 0;
        b.velocity.y = 0.0f;
    }
    if (jump && (b.grounded || b.jumps < maxJumps_)) {
        b.velocity.y = jumpSpeed_;
        ++b.jumps;
    }
    const float damping = std::min((b.grounded ? groundDamping_ : airDamping_) * dt, 1.0f);
    b.velocity.x += (static_cast<float>(move) * runSpeed_ - b.velocity.x) * damping;
    b.velocity.y += gravity_ * dt;

    const Vec2 centre = b.pos + boxOffset_;
    const Vec2 inner = boxHalf_ - Vec2{kSkin, kSkin};
    float dx = b.velocity.x * dt;
    if (dx != 0.0f) {
        const float dir = dx > 0.0f ? 1.0f : -1.0f;
        float reach = std::abs(dx) + kSkin;
        for (float f : {-0.9f, 0.0f, 0.9f}) {
            const Vec2 from{centre.x + dir * inner.x, centre.y + f * inner.y};
            if (auto hit = engine::physics::Physics2D::raycast(from, {dir, 0.0f}, reach, ground_)) {
                reach = hit.distance;
                b.velocity.x = 0.0f;
            }
        }
        dx = dir * std::max(reach - kSkin, 0.0f);
    }
    b.pos.x += dx;

    float dy = b.velocity.y * dt;
    b.grounded = false;
    if (dy != 0.0f) {
        const float dir = dy > 0.0f ? 1.0f : -1.0f;
        float reach = std::abs(dy) + kSkin;
        bool stopped = false;
        for (float f : {-0.9f, 0.0f, 0.9f}) {
            const Vec2 from{centre.x + dx + f * inner.x, centre.y + dir * inner.y};
            if (auto hit = engine::physics::Physics2D::raycast(from, {0.0f, dir}, reach, ground_)) {
                reach = hit.distance;
                stopped = true;
            }
        }
        dy = dir * std::max(reach - kSkin, 0.0f);
        if (stopped) {
            b.velocity.y = 0.0f;
            b.grounded = dir < 0.0f;
        }
    }
    b.pos.y += dy;
}

int BotForesight::danger(int move, bool jump, int commitSteps, int thenMove) const {
    if (!ready_) return 0;
    Body b = start_;
    for (int k = 1; k <= kSteps; ++k) {
        const bool committed = k <= commitSteps;
        step(b, committed ? move : thenMove, jump && k == 1, kStep);
        const float t = kStep * static_cast<float>(k);
        const Vec2 me = b.pos + boxOffset_;
        for (const Box& threat : threats_) {
            Vec2 at = threat.centre + threat.velocity * t;
            if (threat.falling) at.y = std::max(at.y + 0.5f * kEnemyGravity * t * t, threat.floorY);
            if (std::abs(at.x - me.x) < threat.half.x + boxHalf_.x + kMargin &&
                std::abs(at.y - me.y) < threat.half.y + boxHalf_.y + kMargin)
                return kSteps + 1 - k;
        }
    }
    return 0;
}

bool BotForesight::landing(int move, engine::Vec2& at) const {
    if (!ready_) return false;
    Body b = start_;
    constexpr int kJumpSteps = 30; // a full jump and a short fall, 1 s
    for (int k = 1; k <= kJumpSteps; ++k) {
        step(b, move, k == 1, kStep);
        if (k > 2 && b.grounded) {
            at = b.pos;
            return true;
        }
    }
    return false;
}

int BotForesight::bestDanger(int move, bool jump) const {
    int best = danger(move, jump, kSteps, move);
    constexpr int kCommit = 6;
    for (int then : {-1, 0, 1}) {
        if (best == 0) break;
        best = std::min(best, danger(move, jump, kCommit, then));
    }
    return best;
}

} // namespace app
