/*
 * Builds a Box2D circle fixture from the collider's radius and centre, converted to metres.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/physics/Units.h"

namespace engine::physics {

void CircleCollider2D::buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) {
    b2CircleShape circle;
    circle.m_p = toMeters(center);
    // One scale for both axes keeps it round: radius 6 at scale (2, 1) gives 12 units, and radius
    // 0 still gives 0.05.
    circle.m_radius = toMeters(std::max(0.05f, radius * std::max(scale.x, scale.y)));
    b2FixtureDef def = base;
    def.shape = &circle;
    addFixture(body, def);
}

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& c) {
    c.inherit<Collider>();
    c.field("radius", &CircleCollider2D::radius);
}

HB_COMPONENT(CircleCollider2D);

} // namespace engine::physics
