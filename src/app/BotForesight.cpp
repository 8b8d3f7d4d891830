/*
 * Predicts whether a choice of run and jump would bring the character into an enemy or a shot, by
 * playing the character's movement forward in fixed steps against the level's colliders. Once per
 * frame observe() copies the character's state and movement settings, turns enemies and shots into
 * moving boxes, and marks the cached paths and answers as unknown. The questions then pull steps
 * on demand: danger() and landing() ask path() for a route and after() extends it through step().
 * The questions are const but write to the mutable caches, so their answers hold only until the
 * next observe().
 */
#include "app/BotForesight.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "mission/Tags.h"
#include "platform/CharacterMover2D.h"
#include "player/PlayerScript.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 30.0f;
constexpr float kMargin = 3.0f;     // room kept round the character, world units
// Sweep rays start this far inside the box and are lengthened by the same amount, so a body
// already touching a wall or floor still hits it.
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
        // The scale's sign is lost in sx, so a mirrored object needs its offset flipped here.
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

bool BotForesight::observe(engine::SceneObject& player, std::span<engine::SceneObject* const> enemies,
                           std::span<engine::SceneObject* const> enemyShots) {
    engine::Engine& e = engine::Engine::instance();
    auto* script = player.getComponent<hivebreak::PlayerScript>();
    auto* mover = player.getComponent<platform::CharacterMover2D>();
    ready_ = script != nullptr && mover != nullptr;
    // Resetting the counter is enough: steps stored from the last frame are overwritten before
    // they are read.
    for (auto& byJump : paths_)
        for (auto& byThen : byJump)
            for (Path& p : byThen) p.known = -1;
    for (auto& byJump : dangers_)
        for (auto& byThen : byJump) byThen.fill(-1);
    if (!ready_) return false;
    world_ = &engine::physics::Physics2D::instance();

    gravity_ = script->gravity;
    runSpeed_ = script->runSpeed;
    groundDamping_ = script->groundDamping;
    airDamping_ = script->inAirDamping;
    // The take-off speed that just reaches the jump height, from v² = 2gh; gravity is negative,
    // hence the minus. A height of 50 under -900 gives sqrt(90000) = 300.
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
    // In the air at least one jump counts as spent, so with maxJumps_ at 1 a character that merely
    // walked off a ledge cannot jump.
    start_.jumps = start_.grounded ? 0 : std::max(script->jumpsLeft, 1);
    if (start_.grounded) start_.velocity.y = 0.0f;
    canJump_ = start_.grounded || start_.jumps < maxJumps_;

    const float dt = e.time().deltaTime();
    std::unordered_map<const engine::SceneObject*, Vec2> seen;
    threats_.clear();
    for (const bool shots : {false, true}) {
        for (engine::SceneObject* o : shots ? enemyShots : enemies) {
            Box b;
            hurtBox(*o, b.centre, b.half);
            const engine::Vec3 at = o->transform().position();
            const Vec2 now{at.x, at.y};
            // Something first seen this frame, or a frame of zero length, leaves the velocity at
            // zero: the box is still a threat, but a standing one.
            if (auto it = lastSeen_.find(o); it != lastSeen_.end() && dt > 0.0f) {
                const Vec2 moved = now - it->second;
                if (std::abs(moved.x) < kTeleport && std::abs(moved.y) < kTeleport) b.velocity = moved / dt;
            }
            b.falling = std::abs(b.velocity.y) > 1.0f && !shots;
            if (b.falling) {
                // It comes down on whatever is under it, not through it.
                const Vec2 feet{b.centre.x, b.centre.y - b.half.y + kSkin};
                auto floor = world_->raycast(feet, {0.0f, -1.0f}, kFloorSearch, engine::physics::QueryFilter{ground_});
                b.floorY = floor ? floor.point.y + b.half.y : -kFloorSearch;
            }
            seen[o] = now;
            threats_.push_back(b);
        }
    }
    // Replacing the whole map drops objects that are gone, so it does not grow with every enemy
    // met.
    lastSeen_ = std::move(seen);
    return true;
}

// Advances one body by dt: jump, damping and gravity set the velocity, then the box is swept
// sideways and, from its new x, up or down.
void BotForesight::step(Body& b, int move, bool jump, float dt) const {
    if (b.grounded) {
        b.jumps = 0;
        b.velocity.y = 0.0f;
    }
    if (jump && (b.grounded || b.jumps < maxJumps_)) {
        b.velocity.y = jumpSpeed_;
        ++b.jumps;
    }
    // The cap keeps a long step from overshooting the wanted speed. With ground damping 22 and a
    // 1/30 s step the factor is about 0.73, so a standing start toward 120 reaches 88 after one
    // step.
    const float damping = std::min((b.grounded ? groundDamping_ : airDamping_) * dt, 1.0f);
    b.velocity.x += (static_cast<float>(move) * runSpeed_ - b.velocity.x) * damping;
    // Gravity acts on a standing body too: the small downward move lets the rays below find the
    // floor and set grounded again.
    b.velocity.y += gravity_ * dt;

    const engine::physics::QueryFilter ground{ground_};
    const Vec2 centre = b.pos + boxOffset_;
    const Vec2 inner = boxHalf_ - Vec2{kSkin, kSkin};
    float dx = b.velocity.x * dt;
    if (dx != 0.0f) {
        const float dir = dx > 0.0f ? 1.0f : -1.0f;
        float reach = std::abs(dx) + kSkin;
        for (float f : {-0.9f, 0.0f, 0.9f}) {
            const Vec2 from{centre.x + dir * inner.x, centre.y + f * inner.y};
            if (auto hit = world_->raycast(from, {dir, 0.0f}, reach, ground)) {
                // Each hit shortens the later rays, so the nearest obstacle decides.
                reach = hit.distance;
                b.velocity.x = 0.0f;
            }
        }
        // Takes the skin off again; the floor of zero keeps a wall closer than the skin from
        // pushing the body backwards.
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
            if (auto hit = world_->raycast(from, {0.0f, dir}, reach, ground)) {
                reach = hit.distance;
                stopped = true;
            }
        }
        dy = dir * std::max(reach - kSkin, 0.0f);
        if (stopped) {
            b.velocity.y = 0.0f;
            // Only a stop on the way down is a landing; a ceiling just ends the rise.
            b.grounded = dir < 0.0f;
        }
    }
    b.pos.y += dy;
}

BotForesight::Path& BotForesight::path(int move, bool jump, int then) const {
    Path& p = paths_[static_cast<std::size_t>(move + 1)][jump ? 1 : 0][static_cast<std::size_t>(then + 1)];
    if (p.known >= 0) return p;
    p.move = move;
    p.jump = jump;
    p.then = then;
    if (then == move) {
        p.at[0] = start_;
        p.known = 0;
    } else {
        // Until it turns it goes the way of the choice held throughout.
        Path& held = path(move, jump, move);
        // The held path has then equal to move, so the nested path() call goes no deeper. Its
        // first kCommit steps are copied, and simulation resumes from there with the new
        // direction.
        after(held, kCommit);
        for (int k = 0; k <= kCommit; ++k) p.at[static_cast<std::size_t>(k)] = held.at[static_cast<std::size_t>(k)];
        p.known = kCommit;
    }
    return p;
}

const BotForesight::Body& BotForesight::after(Path& p, int k) const {
    while (p.known < k) {
        Body b = p.at[static_cast<std::size_t>(p.known)];
        ++p.known;
        // known is already raised here: steps 1 to 6 run move, step 7 onward runs then, and the
        // jump is pressed on step 1 alone.
        step(b, p.known <= kCommit ? p.move : p.then, p.jump && p.known == 1, kStep);
        p.at[static_cast<std::size_t>(p.known)] = b;
    }
    return p.at[static_cast<std::size_t>(k)];
}

int BotForesight::danger(int move, bool jump, int thenMove) const {
    if (!ready_) return 0;
    int& known = dangers_[static_cast<std::size_t>(move + 1)][jump ? 1 : 0][static_cast<std::size_t>(thenMove + 1)];
    if (known >= 0) return known;
    // Zero keeps the loop going and is also the cached answer when nothing is met.
    known = 0;
    Path& p = path(move, jump, thenMove);
    for (int k = 1; k <= kSteps && known == 0; ++k) {
        const float t = kStep * static_cast<float>(k);
        const Vec2 me = after(p, k).pos + boxOffset_;
        for (const Box& threat : threats_) {
            Vec2 at = threat.centre + threat.velocity * t;
            if (threat.falling) at.y = std::max(at.y + 0.5f * kEnemyGravity * t * t, threat.floorY);
            if (std::abs(at.x - me.x) < threat.half.x + boxHalf_.x + kMargin &&
                std::abs(at.y - me.y) < threat.half.y + boxHalf_.y + kMargin) {
                // A meeting at step 1 scores 18, one at step 18 scores 1.
                known = kSteps + 1 - k;
                break;
            }
        }
    }
    return known;
}

bool BotForesight::landing(int move, engine::Vec2& at) const {
    if (!ready_) return false;
    // The jump held throughout, carried on past the look ahead.
    Path& p = path(move, true, move);
    for (int k = 1; k <= kLongest; ++k) {
        const Body& b = after(p, k);
        // Ground contact in the first two steps is not taken as the landing.
        if (k > 2 && b.grounded) {
            at = b.pos;
            return true;
        }
    }
    return false;
}

int BotForesight::bestDanger(int move, bool jump) const {
    int best = danger(move, jump, move);
    // Stops once a choice scores 0, as nothing can be lower; the repeat of then equal to move
    // comes from the cache.
    for (int then : {-1, 0, 1}) {
        if (best == 0) break;
        best = std::min(best, danger(move, jump, then));
    }
    return best;
}

} // namespace app
