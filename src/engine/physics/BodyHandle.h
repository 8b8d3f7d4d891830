#pragma once
#include <memory>
#include <utility>

#include "engine/Quaternion.h"
#include "engine/Vec2.h"

class b2Body;

namespace engine {
class SceneObject;
}

namespace engine::physics {

class Rigidbody2D;

// What the world needs to keep a body and its object in step; a body's user data points here.
// A copy starts empty (it belongs to the copy's own future body).
struct BodySync {
    BodySync() = default;
    BodySync(const BodySync&) {}
    BodySync& operator=(const BodySync&) { return *this; }
    SceneObject* object = nullptr;
    // The rigid body component, or nullptr for a collider's own static body.
    Rigidbody2D* rigidbody = nullptr;
    // Where the world last put the body (or found the object), world units.
    Vec2 position{};
    // The object's world rotation as the world last wrote or found it; compared bit for bit, so
    // an unturned object costs no angle conversion.
    Quaternion rotation{};
    // The body angle (radians) that `rotation` was written from, while `rotationFromBody` holds:
    // a body still at that angle leaves the rotation as it is.
    float bodyAngle = 0.0f;
    bool rotationFromBody = false;

    // Takes the object's rotation as found (made, teleported or turned by code).
    void found(Quaternion q) {
        rotation = q;
        rotationFromBody = false;
    }
};

class PhysicsWorld;

// The part of the world that body handles may outlive: it dies with the physics system, and a
// handle whose world is gone only forgets its body.
struct WorldCore;

// Owns one Box2D body. Non-copyable; a copy of a component that holds one starts empty.
class BodyHandle {
public:
    BodyHandle() = default;
    BodyHandle(std::weak_ptr<WorldCore> world, b2Body* body) : world_(std::move(world)), body_(body) {}
    BodyHandle(const BodyHandle&) = delete;
    BodyHandle& operator=(const BodyHandle&) = delete;
    BodyHandle(BodyHandle&& o) noexcept : world_(std::move(o.world_)), body_(std::exchange(o.body_, nullptr)) {}
    BodyHandle& operator=(BodyHandle&& o) noexcept {
        if (this != &o) { reset(); world_ = std::move(o.world_); body_ = std::exchange(o.body_, nullptr); }
        return *this;
    }
    ~BodyHandle() { reset(); }

    // The body, or nullptr if there is none or its world is gone.
    b2Body* get() const { return (body_ && !world_.expired()) ? body_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Destroys the body (if its world still lives).
    void reset();

private:
    std::weak_ptr<WorldCore> world_;
    b2Body* body_ = nullptr;
};

} // namespace engine::physics
