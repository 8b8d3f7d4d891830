#pragma once
#include <cstdint>
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/physics/BodyHandle.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine::physics {

class Rigidbody2D;

// Base of the box, circle and tile-map colliders. Its shapes sit on the Rigidbody2D of the
// same object, or on a static body of its own when the object has none. A trigger reports
// trigger enter/stay/exit instead of pushing; switching the collider (or its object) off
// removes its shapes from the world, and switching it on brings them back.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset) {}
    ~Collider() override;

    // Reports overlaps instead of colliding.
    bool isTrigger = false;
    // Centre of the shape relative to the object, world units (mirrored with the object's scale).
    Vec2 offset{};

    // The rigid body the shapes are on, or nullptr for a collider with its own static body.
    Rigidbody2D* attachedRigidbody() const;
    // True while the shapes are in the world.
    bool isInWorld() const { return !fixtures_.list.empty(); }
    // A number unique to this collider within its world (0 before it first enters it).
    std::uint64_t id() const { return id_; }
    // Rebuilds the shapes from the current fields (after changing size, radius or trigger).
    void refresh();
    // Moves its own static body to the object's transform (no effect with a rigid body).
    void syncFromTransform();

    void onEnable() override;
    void onDisable() override;
    void onRemove() override;

    static void describe(ClassBuilder<Collider>& c);

protected:
    // Adds the collider's shapes to `body`. `center` is the shape centre relative to the body in
    // world units and `scale` the object's absolute scale. Use addFixture for each shape.
    virtual void buildShapes(b2Body& /*body*/, const b2FixtureDef& /*base*/, Vec2 /*center*/, Vec2 /*scale*/) {}
    // Creates one fixture from `def` and keeps track of it.
    void addFixture(b2Body& body, const b2FixtureDef& def);

private:
    friend class Rigidbody2D;
    friend class PhysicsWorld;
    // Puts the shapes into the world if the collider is active and enabled.
    void attach();
    // Takes the shapes out of the world.
    void detach();

    // Runtime state; a copy starts without any.
    struct Shapes {
        Shapes() = default;
        Shapes(const Shapes&) {}
        Shapes& operator=(const Shapes&) { return *this; }
        std::vector<b2Fixture*> list;
    };
    Shapes fixtures_;
    BodyHandle ownBody_;
    BodySync ownSync_;
    std::uint64_t id_ = 0;
};

} // namespace engine::physics
