/*
 * Advances an angle by frame time and places the object at that angle round the origin, measuring
 * the radius anew each frame.
 */
#include "enemies/CircularAttack.h"

#include <cmath>

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(CircularAttack);

void CircularAttack::describe(engine::ClassBuilder<CircularAttack>& c) {
    c.field("speed", &CircularAttack::speed).field("angle", &CircularAttack::angle).field("headPosition", &CircularAttack::headPosition);
}

void CircularAttack::onFrame() {
    angle += speed * engine::Engine::instance().time().deltaTime();
    const engine::SceneObject* head = headPosition.get();
    const engine::Vec3 own = transform().localPosition();
    const engine::Vec3 from = head ? head->transform().position() : own;
    // Offsets of 3 and 4 give a radius of 5. Without a head both points are the same, the radius
    // is 0 and the object sits at the origin.
    const float r = std::hypot(from.x - own.x, from.y - own.y);
    transform().setPosition({r * std::cos(angle), r * std::sin(angle), 0.0f});
}

} // namespace hivebreak
