/*
 * Gives static access to the running engine's physics world: each query wraps its layer mask in a
 * QueryFilter and forwards to the world's method of the same name.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"

namespace engine::physics {

PhysicsWorld& Physics2D::instance() {
    // The factory is there for an engine that has no physics world yet, so even a first raycast
    // can bring one into being.
    return Engine::instance().systemOrAdd<PhysicsWorld>([] { return std::make_unique<PhysicsWorld>(); });
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return instance().raycast(origin, direction, distance, QueryFilter{mask});
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return instance().raycastAll(origin, direction, distance, QueryFilter{mask});
}

RaycastHit2D Physics2D::linecast(Vec2 start, Vec2 end, LayerMask mask) {
    return instance().linecast(start, end, QueryFilter{mask});
}

int Physics2D::linecast(Vec2 start, Vec2 end, std::span<RaycastHit2D> results, LayerMask mask) {
    return instance().linecast(start, end, results, QueryFilter{mask});
}

} // namespace engine::physics
