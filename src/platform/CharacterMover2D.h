#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Layers.h"
#include "engine/Vec3.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine::physics {
class BoxCollider2D;
}

namespace platform {

// Which sides a move was stopped on.
struct MoverCollisions {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    bool any() const { return above || below || left || right; }
};

// A kinematic character mover. move() slides the object by a displacement, stopped by the
// solid colliders on platformMask, measured by horizontal and vertical rays cast from the
// object's BoxCollider2D inset by skinWidth. Because every ray covers the whole displacement,
// no speed tunnels through a tile. Triggers the object's own collider overlaps come back as
// the trigger events; each ray that stops the move is raised as a collision event.
//
// For its triggers to be found, give the object a kinematic Rigidbody2D and a trigger
// BoxCollider2D (see docs/physics.md).
class CharacterMover2D : public engine::Component {
public:
    // Layers whose solid colliders stop the mover.
    engine::LayerMask platformMask = engine::LayerMask::all();
    // How far inside the box the rays start, world units (> 0, well below half the box).
    float skinWidth = 0.5f;
    // Rays across the height for sideways moves and across the width for vertical moves (>= 2).
    // Keep their spacing below one tile (12).
    int horizontalRays = 4;
    int verticalRays = 4;
    // Displacement of the last move / its frame time, world units/s; written freely between moves.
    engine::Vec3 velocity{};

    // Sides hit by the last move.
    const MoverCollisions& collisions() const { return collisions_; }
    // Stood on something at the end of the last move (stopped while moving down).
    bool isGrounded() const { return collisions_.below; }
    // The last move hit a ceiling.
    bool topCollision() const { return collisions_.above; }
    // The last move hit a wall on the left / right.
    bool wallHitLeft() const { return collisions_.left; }
    bool wallHitRight() const { return collisions_.right; }

    // Moves by `delta` world units (z passes through), stopped by solid colliders; updates the
    // flags and velocity and raises a collision event per stopping ray.
    void move(engine::Vec3 delta);

    // Every ray hit that stopped a move (normal, point, collider), raised inside move.
    engine::Event<const engine::physics::RaycastHit2D&> collisionEvent;
    // Trigger colliders that began, kept or stopped overlapping the object's collider.
    engine::Event<engine::physics::Collider&> triggerEnterEvent;
    engine::Event<engine::physics::Collider&> triggerStayEvent;
    engine::Event<engine::physics::Collider&> triggerExitEvent;

    void onTriggerEnter(engine::physics::Collider& other) override { triggerEnterEvent.raise(other); }
    void onTriggerStay(engine::physics::Collider& other) override { triggerStayEvent.raise(other); }
    void onTriggerExit(engine::physics::Collider& other) override { triggerExitEvent.raise(other); }

    static void describe(engine::ClassBuilder<CharacterMover2D>& c);

private:
    struct Box {
        float minX, minY, maxX, maxY;
    };
    bool innerBox(Box& out) const;
    void moveHorizontally(engine::Vec3& delta, const Box& inner);
    void moveVertically(engine::Vec3& delta, const Box& inner);

    MoverCollisions collisions_;
    std::vector<engine::physics::RaycastHit2D> hits_;
};

} // namespace platform
