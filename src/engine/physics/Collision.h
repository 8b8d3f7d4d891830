#pragma once
#include <array>

#include "engine/Vec2.h"

namespace engine::physics {

class Collider;

// A solid contact that began, as seen by one of the two objects.
struct Collision {
    // The other object's collider.
    Collider* collider = nullptr;
    // This object's collider that was touched.
    Collider* otherCollider = nullptr;
    // Unit normal of the contact, pointing from the other collider toward this one (a ball
    // landing on a floor gets (0, 1)).
    Vec2 normal{};
    // Contact points, world units; pointCount of them are set (1 or 2).
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // This body's velocity minus the other's at the first contact point, world units/s.
    Vec2 relativeVelocity{};
};

} // namespace engine::physics
