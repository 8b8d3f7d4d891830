#pragma once
#include "engine/Vec2.h"

namespace engine::physics {

class Collider;

// One ray or line hit. Empty (false) when nothing was hit. The collider pointer stays valid
// for the rest of the frame (removals happen at its end); do not keep it across frames.
struct RaycastHit2D {
    // The collider hit, or nullptr for no hit.
    Collider* collider = nullptr;
    // Where the ray met the collider's surface, world units (the ray's origin for a ray that
    // starts inside).
    Vec2 point{};
    // Surface normal at the point, unit length (the reverse of the ray for a start inside).
    Vec2 normal{};
    // Distance from the origin to the point, world units.
    float distance = 0.0f;
    // distance / the ray's length, 0..1.
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine::physics
