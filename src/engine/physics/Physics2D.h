#pragma once
#include <span>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

// Queries on the physics world of the running engine, in world units.
class Physics2D {
public:
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr LayerMask defaultRaycastLayers{~(1u << 2)};

    // The world of the running engine (made with default settings if none was installed);
    // precondition: an engine exists.
    static PhysicsWorld& instance();

    // First collider hit by a ray within `distance` on `mask`; a collider containing the origin
    // is hit at distance 0.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = defaultRaycastLayers);
    // Every collider hit by the ray, nearest first.
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask mask = defaultRaycastLayers);
    // First collider on the segment start-end.
    static RaycastHit2D linecast(Vec2 start, Vec2 end, LayerMask mask = defaultRaycastLayers);
    // The colliders on the segment into `results`, nearest first; returns the count written.
    static int linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> results, LayerMask mask = defaultRaycastLayers);
};

} // namespace engine::physics
