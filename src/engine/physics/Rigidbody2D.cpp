/*
 * Ties one Box2D body to a scene object, converting between world units and meters on the way in
 * and out. liveBody() makes the body on demand or switches it back on, and the calls that push,
 * sleep or wake it go through there. The mass, type and gravity setters store their value and
 * touch just a body that already exists. Disabling keeps the body, while removal detaches the
 * colliders and then lets it go.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/MathUtil.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Units.h"

namespace engine::physics {

namespace {
constexpr float radiansPerDegree = math::kRadiansPerDegree;

b2BodyType toBox2D(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
} // namespace

// Leaves body_ and sync_ fresh, so a copy makes its own body later. A new configured field has to
// be added here as well as in describe().
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o), bodyType(o.bodyType), mass(o.mass), gravityScale(o.gravityScale), fixedRotation(o.fixedRotation),
      friction(o.friction), bounciness(o.bounciness), continuous(o.continuous), linearDrag(o.linearDrag),
      startAsleep(o.startAsleep) {}

Rigidbody2D::~Rigidbody2D() = default;

b2Body* Rigidbody2D::body() { return liveBody(); }

b2Body* Rigidbody2D::liveBody() {
    if (!object().scene() || !isActiveAndEnabled()) return existingBody();
    if (!body_) createBody();
    b2Body* b = body_.get();
    if (b && !b->IsEnabled()) {
        // The object may have moved while the body was off; enabling first would let it collide at
        // the old place.
        syncFromTransform();
        b->SetEnabled(true);
    }
    return b;
}

void Rigidbody2D::createBody() {
    PhysicsWorld& world = Physics2D::instance();
    const Transform& t = object().transform();
    // sync_ is filled before the definition reads it. Its address goes into the body's user data,
    // so this component must not move in memory while the body exists.
    sync_.object = &object();
    sync_.rigidbody = this;
    sync_.position = t.position().xy();
    sync_.found(t.rotation());
    b2BodyDef def;
    def.type = toBox2D(bodyType);
    def.position = toMeters(sync_.position);
    def.angle = sync_.rotation.eulerZ() * radiansPerDegree;
    def.fixedRotation = fixedRotation;
    def.gravityScale = gravityScale;
    def.bullet = continuous;
    def.linearDamping = linearDrag;
    def.awake = !startAsleep;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&sync_);
    body_ = world.createBody(def);
    for (Collider* c : object().getComponents<Collider>()) c->attach();
    updateMass();
}

// Takes mass and inertia afresh from the shapes, then scales both to the configured mass, so it
// runs after the colliders attach. Shapes giving mass 4 and inertia 2 with a configured mass of 1
// end with inertia 2 * 1 / 4 = 0.5. A configured mass of 0 or below counts as 1.
void Rigidbody2D::updateMass() {
    b2Body* b = body_.get();
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float m = mass > 0.0f ? mass : 1.0f;
    if (md.mass > 0.0f) md.I *= m / md.mass;
    md.mass = m;
    b->SetMassData(&md);
}

Vec2 Rigidbody2D::velocity() const {
    b2Body* b = body_.get();
    return b ? toPixels(b->GetLinearVelocity()) : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = liveBody()) b->SetLinearVelocity(toMeters(v));
}

// An impulse of 24 on mass 2 becomes 24 / 12 = 2, adding 1 m/s, which is 12 world units/s, the
// same as 24 / 2.
void Rigidbody2D::addImpulse(Vec2 impulse) {
    // With mass in the same units on both sides, only the length unit converts.
    if (b2Body* b = liveBody()) b->ApplyLinearImpulseToCenter(toMeters(impulse), true);
}

void Rigidbody2D::sleep() {
    if (b2Body* b = liveBody()) b->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (b2Body* b = liveBody()) b->SetAwake(true);
}

bool Rigidbody2D::isAwake() const {
    b2Body* b = body_.get();
    return b && b->IsEnabled() && b->IsAwake();
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType = type;
    if (b2Body* b = body_.get()) {
        // SetType() recomputes the mass from the shapes, so the configured mass must be put back
        // afterwards.
        b->SetType(toBox2D(type));
        updateMass();
    }
}

void Rigidbody2D::setMass(float kilograms) {
    mass = kilograms;
    updateMass();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale = scale;
    if (b2Body* b = body_.get()) b->SetGravityScale(scale);
}

Vec2 Rigidbody2D::position() const {
    b2Body* b = body_.get();
    return b ? toPixels(b->GetPosition()) : object().transform().position().xy();
}

// The transform is written first because syncFromTransform() reads it. Without a body just the
// transform changes, and createBody() starts from it later.
void Rigidbody2D::setPosition(Vec2 p) {
    Transform& t = object().transform();
    t.setPosition({p.x, p.y, t.position().z});
    syncFromTransform();
}

void Rigidbody2D::syncFromTransform() {
    b2Body* b = body_.get();
    if (!b) return;
    const Transform& t = object().transform();
    sync_.position = t.position().xy();
    sync_.found(t.rotation());
    b->SetTransform(toMeters(sync_.position), sync_.rotation.eulerZ() * radiansPerDegree);
}

// When liveBody() has just made the body, createBody() has attached these colliders already, so
// attach() must cope with a repeated call.
void Rigidbody2D::onEnable() {
    if (!liveBody()) return;
    // Colliders that came to life while this body was off join it now.
    for (Collider* c : object().getComponents<Collider>()) c->attach();
}

void Rigidbody2D::onDisable() {
    if (b2Body* b = body_.get()) b->SetEnabled(false);
}

void Rigidbody2D::onRemove() {
    // Destroying a Box2D body destroys its fixtures too, so the colliders detach while it still
    // exists.
    for (Collider* c : object().getComponents<Collider>()) c->detach();
    body_.reset();
}

void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& c) {
    c.field("bodyType", &Rigidbody2D::bodyType)
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("fixedRotation", &Rigidbody2D::fixedRotation)
        .field("friction", &Rigidbody2D::friction)
        .field("bounciness", &Rigidbody2D::bounciness)
        .field("continuous", &Rigidbody2D::continuous)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("startAsleep", &Rigidbody2D::startAsleep);
    c.method("sleep", &Rigidbody2D::sleep).method("wakeUp", &Rigidbody2D::wakeUp);
}

HB_COMPONENT(Rigidbody2D);

} // namespace engine::physics
