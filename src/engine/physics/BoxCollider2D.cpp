#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/physics/Units.h"

namespace engine::physics {

void BoxCollider2D::buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) {
    // Box2D refuses degenerate polygons; a box keeps at least a tenth of a pixel per side.
    float hw = std::max(0.05f, size.x * scale.x * 0.5f);
    float hh = std::max(0.05f, size.y * scale.y * 0.5f);
    b2PolygonShape box;
    box.SetAsBox(toMeters(hw), toMeters(hh), toMeters(center), 0.0f);
    b2FixtureDef def = base;
    def.shape = &box;
    addFixture(body, def);
}

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& c) {
    c.inherit<Collider>();
    c.field("size", &BoxCollider2D::size);
}

HB_COMPONENT(BoxCollider2D);

} // namespace engine::physics
