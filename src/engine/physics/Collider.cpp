/*
 * Keeps a collider's fixtures in the physics world in step with its enabled state. Enabling picks
 * a body, either the object's rigid body or a static one made on demand, and has the subclass add
 * its shapes to it. Disabling destroys the fixtures but keeps a static body, switched off, until
 * the component is removed. A refresh is a detach followed by an attach, so changed fields take
 * effect.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>
#include <cmath>

#include "engine/MathUtil.h"
#include "engine/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Units.h"

namespace engine::physics {

Collider::~Collider() = default;

Rigidbody2D* Collider::attachedRigidbody() const { return object().getComponent<Rigidbody2D>(); }

void Collider::attach() {
    // Fixtures already in the list mean the shapes are in place, so a repeated call adds no
    // duplicates.
    if (!fixtures_.list.empty() || !isActiveAndEnabled()) return;
    PhysicsWorld& world = Physics2D::instance();
    if (id_ == 0) id_ = world.newColliderId();
    SceneObject& o = object();
    Vec3 s = o.transform().lossyScale();
    Vec2 scale{std::fabs(s.x), std::fabs(s.y)};
    // The signed scale mirrors the offset while the shapes get its absolute value: offset x 3 at
    // scale x -2 gives centre x -6 and scale x 2.
    Vec2 center{offset.x * s.x, offset.y * s.y};
    b2Body* body = nullptr;
    b2FixtureDef base;
    base.isSensor = isTrigger;
    base.density = 1.0f;
    if (Rigidbody2D* rb = attachedRigidbody()) {
        body = rb->liveBody();
        if (!body) return; // the rigid body brings its colliders in when it comes to life
        if (!fixtures_.list.empty()) return; // it just did, making its body
        base.friction = rb->friction;
        base.restitution = rb->bounciness;
    } else {
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            ownSync_.object = &o;
            ownSync_.position = o.transform().position().xy();
            ownSync_.found(o.transform().rotation());
            def.position = toMeters(ownSync_.position);
            def.angle = math::radians(ownSync_.rotation.eulerZ());
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&ownSync_);
            ownBody_ = world.createBody(def);
        }
        body = ownBody_.get();
        // A body kept from an earlier attach was disabled by detach(), and the object may have
        // moved since, so it is enabled and placed again.
        body->SetEnabled(true);
        syncFromTransform();
    }
    buildShapes(*body, base, center, scale);
    if (Rigidbody2D* rb = attachedRigidbody()) rb->updateMass();
}

void Collider::addFixture(b2Body& body, const b2FixtureDef& def) {
    b2FixtureDef d = def;
    d.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.list.push_back(body.CreateFixture(&d));
}

void Collider::detach() {
    if (!fixtures_.list.empty()) {
        Rigidbody2D* rb = ownBody_ ? nullptr : attachedRigidbody();
        // Only touch the fixtures while their body (and its world) still exists.
        b2Body* body = ownBody_ ? ownBody_.get() : (rb ? rb->existingBody() : nullptr);
        bool alive = body != nullptr;
        if (alive)
            for (b2Fixture* f : fixtures_.list) body->DestroyFixture(f);
        // The pointers are dropped even when the body is gone, because Box2D frees fixtures along
        // with their body.
        fixtures_.list.clear();
        if (alive && rb) rb->updateMass();
    }
    if (b2Body* own = ownBody_.get()) own->SetEnabled(false);
}

void Collider::refresh() {
    detach();
    attach();
}

void Collider::syncFromTransform() {
    b2Body* b = ownBody_.get();
    if (!b) return;
    const Transform& t = object().transform();
    ownSync_.position = t.position().xy();
    ownSync_.found(t.rotation());
    b->SetTransform(toMeters(ownSync_.position), math::radians(ownSync_.rotation.eulerZ()));
}

void Collider::onEnable() { attach(); }
void Collider::onDisable() { detach(); }
void Collider::onRemove() {
    // Detaching comes first because it destroys the fixtures through the body that reset() then
    // destroys.
    detach();
    ownBody_.reset();
}

void Collider::describe(ClassBuilder<Collider>& c) {
    c.field("isTrigger", &Collider::isTrigger).field("offset", &Collider::offset);
    c.method("refresh", &Collider::refresh);
}

} // namespace engine::physics
