#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

// An axis-aligned box (turning with its body) of `size` world units around `offset`.
class BoxCollider2D : public Collider {
public:
    // Width and height, world units, before the object's scale.
    Vec2 size{12.0f, 12.0f};

    static void describe(ClassBuilder<BoxCollider2D>& c);

protected:
    void buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) override;
};

} // namespace engine::physics
