#pragma once
#include "engine/physics/Collider.h"

namespace engine::physics {

// A circle of `radius` world units around `offset`.
class CircleCollider2D : public Collider {
public:
    // Radius, world units, before the object's scale (the larger of |x| and |y| scale).
    float radius = 6.0f;

    static void describe(ClassBuilder<CircleCollider2D>& c);

protected:
    void buildShapes(b2Body& body, const b2FixtureDef& base, Vec2 center, Vec2 scale) override;
};

} // namespace engine::physics
