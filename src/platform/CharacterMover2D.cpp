/*
 * Moves an object by a displacement that raycasts cut short at solid colliders. Each move resets
 * the flags and hits, insets the collider box, settles the sideways part, then the vertical part
 * from the shifted position, and only then translates the object. Both passes shorten the same
 * delta and add to the same hit list, which is raised as events once position and velocity are
 * final.
 */
#include "platform/CharacterMover2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace platform {

using engine::Vec2;
using engine::Vec3;
using engine::physics::Physics2D;
using engine::physics::QueryFilter;
using engine::physics::RaycastHit2D;

namespace {
// Rays stop counting once a hit leaves less than this beyond the skin.
constexpr float tiny = 0.001f;
} // namespace

// False without a box collider, in which case move applies the whole displacement unchecked. A 10
// wide box with skin 0.5 gives a half width of 4.5.
bool CharacterMover2D::innerBox(Box& out) const {
    auto* box = getComponent<engine::physics::BoxCollider2D>();
    if (!box) return false;
    const engine::Transform& t = object().transform();
    Vec3 s = t.lossyScale();
    Vec3 p = t.position();
    Vec2 c{p.x + box->offset.x * s.x, p.y + box->offset.y * s.y};
    float hw = std::fabs(box->size.x * s.x) * 0.5f - skinWidth;
    float hh = std::fabs(box->size.y * s.y) * 0.5f - skinWidth;
    // A box thinner than two skins collapses to its centre line instead of turning inside out.
    hw = std::max(hw, 0.0f);
    hh = std::max(hh, 0.0f);
    out = {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
    return true;
}

void CharacterMover2D::moveHorizontally(Vec3& delta, const Box& inner) {
    const bool right = delta.x > 0.0f;
    const float sign = right ? 1.0f : -1.0f;
    // The rays start one skin inside the box, so the reach grows by that much: a move of 3 with
    // skin 0.5 casts 3.5.
    float rayDistance = std::fabs(delta.x) + skinWidth;
    const Vec2 dir{sign, 0.0f};
    const float x = right ? inner.maxX : inner.minX;
    // At least two rays, since the spacing below divides by n - 1. Four rays over a height of 9
    // sit at 0, 3, 6 and 9.
    const int n = std::max(2, horizontalRays);
    QueryFilter filter{platformMask, false, 0, &object()};
    auto& world = Physics2D::instance();
    for (int i = 0; i < n; ++i) {
        float y = inner.minY + (inner.maxY - inner.minY) * static_cast<float>(i) / static_cast<float>(n - 1);
        RaycastHit2D hit = world.raycast({x, y}, dir, rayDistance, filter);
        if (!hit) continue;
        // A hit at 2.5 with skin 0.5 leaves a move of 2. A hit nearer than the skin turns the move
        // backwards, pushing the box out of the overlap.
        delta.x = (hit.distance - skinWidth) * sign;
        // Later rays reach no farther than this hit, so they can only shorten the move, never
        // lengthen it again.
        rayDistance = hit.distance;
        (right ? collisions_.right : collisions_.left) = true;
        hits_.push_back(hit);
        // Already touching: the remaining rays are skipped and report no hits.
        if (rayDistance < skinWidth + tiny) break;
    }
}

void CharacterMover2D::moveVertically(Vec3& delta, const Box& inner) {
    const bool up = delta.y > 0.0f;
    const float sign = up ? 1.0f : -1.0f;
    float rayDistance = std::fabs(delta.y) + skinWidth;
    const Vec2 dir{0.0f, sign};
    const float y = up ? inner.maxY : inner.minY;
    const int n = std::max(2, verticalRays);
    QueryFilter filter{platformMask, false, 0, &object()};
    auto& world = Physics2D::instance();
    for (int i = 0; i < n; ++i) {
        // The rays start where the sideways part of the move has already taken the box.
        float x = inner.minX + delta.x + (inner.maxX - inner.minX) * static_cast<float>(i) / static_cast<float>(n - 1);
        RaycastHit2D hit = world.raycast({x, y}, dir, rayDistance, filter);
        if (!hit) continue;
        delta.y = (hit.distance - skinWidth) * sign;
        rayDistance = hit.distance;
        (up ? collisions_.above : collisions_.below) = true;
        hits_.push_back(hit);
        if (rayDistance < skinWidth + tiny) break;
    }
}

void CharacterMover2D::move(Vec3 delta) {
    collisions_ = {};
    hits_.clear();
    Box inner{};
    if (innerBox(inner)) {
        // Sideways goes first because the vertical rays start from the delta.x it leaves.
        if (delta.x != 0.0f) moveHorizontally(delta, inner);
        if (delta.y != 0.0f) moveVertically(delta, inner);
    }
    object().transform().translate(delta);
    if (auto* rb = getComponent<engine::physics::Rigidbody2D>()) rb->syncFromTransform();
    else if (auto* box = getComponent<engine::physics::BoxCollider2D>()) box->syncFromTransform();
    const float dt = engine::Engine::instance().time().deltaTime();
    // Uses the shortened delta, so 2 units in 0.02 s give 100. A frame time of zero keeps the
    // previous velocity.
    if (dt > 0.0f) velocity = delta / dt;
    // Handlers may move the mover again; they see this move's hits only.
    auto hits = std::move(hits_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before handlers
    // can call move.
    hits_.clear();
    for (const auto& h : hits) collisionEvent.raise(h);
}

void CharacterMover2D::describe(engine::ClassBuilder<CharacterMover2D>& c) {
    c.field("platformMask", &CharacterMover2D::platformMask)
        .field("skinWidth", &CharacterMover2D::skinWidth)
        .field("horizontalRays", &CharacterMover2D::horizontalRays)
        .field("verticalRays", &CharacterMover2D::verticalRays)
        .field("velocity", &CharacterMover2D::velocity);
}

HB_COMPONENT(CharacterMover2D);

} // namespace platform
