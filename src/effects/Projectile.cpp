/*
 * Both engine callbacks pass the touched object on to the derived class while this one is active;
 * a collision that names no collider is dropped.
 */
#include "effects/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace hivebreak {

void Projectile::onTriggerEnter(engine::physics::Collider& other) {
    if (object().activeInHierarchy()) touch(other.object());
}

void Projectile::onCollisionEnter(const engine::physics::Collision& collision) {
    if (collision.collider && object().activeInHierarchy()) touch(collision.collider->object());
}

} // namespace hivebreak
