#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/Vec2.h"
#include "engine/physics/BodyHandle.h"

class b2Body;

namespace engine::physics {

// How a body moves: pushed by forces and contacts, moved only by code, or never.
enum class BodyType { Dynamic, Kinematic, Static };

// A rigid body for the colliders on the same object. Its Box2D body exists while the object is
// live, follows the object's active state, and is teleported when the object's position is set.
// Dynamic bodies write their position (and rotation, unless fixed) back to the transform after
// every physics step. All values are world units (pixels) and seconds.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o);
    ~Rigidbody2D() override;

    // Configured values; once live, change them through the setters below.
    BodyType bodyType = BodyType::Dynamic;
    // Mass in kilograms-of-the-game; impulses change velocity by impulse / mass. Above 0.
    float mass = 1.0f;
    // Multiplies the world's gravity.
    float gravityScale = 1.0f;
    // Never turns.
    bool fixedRotation = false;
    // Surface friction of its colliders, 0 and up.
    float friction = 0.4f;
    // Restitution of its colliders: 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0.0f;
    // Swept collision against static shapes, for fast small bodies.
    bool continuous = false;
    // Slows the body down over time, per second.
    float linearDrag = 0.0f;
    // Starts asleep when it first comes to life.
    bool startAsleep = false;

    // Linear velocity, world units/s (zero without a live body).
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Adds impulse / mass to the velocity and wakes the body.
    void addImpulse(Vec2 impulse);
    // Puts the body to sleep: it stops and ignores gravity until woken or hit.
    void sleep();
    // Wakes the body.
    void wakeUp();
    // True while the body is awake (false without a live body).
    bool isAwake() const;
    void setBodyType(BodyType type);
    void setMass(float kilograms);
    void setGravityScale(float scale);
    // The body's position, world units (the object's when it has no live body).
    Vec2 position() const;
    // Teleports the body and its object to a world position.
    void setPosition(Vec2 p);
    // Moves the body to the object's transform now (the world also does it before each step).
    void syncFromTransform();
    // The Box2D body, made on first use while the object is live and active; nullptr otherwise.
    b2Body* body();

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    static void describe(ClassBuilder<Rigidbody2D>& c);

private:
    friend class Collider;
    friend class PhysicsWorld;
    // The body, made and switched on if the object is live and active.
    b2Body* liveBody();
    b2Body* existingBody() const { return body_.get(); }
    void createBody();
    void updateMass();

    BodyHandle body_;
    BodySync sync_;
};

} // namespace engine::physics

template <> struct engine::EnumTraits<engine::physics::BodyType> {
    static constexpr std::array<std::pair<std::string_view, engine::physics::BodyType>, 3> values{{
        {"Dynamic", engine::physics::BodyType::Dynamic},
        {"Kinematic", engine::physics::BodyType::Kinematic},
        {"Static", engine::physics::BodyType::Static},
    }};
};
