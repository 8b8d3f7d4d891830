/*
 * Adds a small turn to the object's local rotation each frame, scaled by frame time so the speed
 * does not depend on frame rate.
 */
#include "presentation/EarthRotation.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(EarthRotation);

void EarthRotation::describe(engine::ClassBuilder<EarthRotation>&) {}

void EarthRotation::onFrame() {
    // A quaternion takes half the angle in radians, hence pi / 360 instead of pi / 180.
    const double half = kDegreesPerSecond * engine::Engine::instance().time().deltaTime() * std::numbers::pi / 360.0;
    const engine::Quaternion turn{0.0f, static_cast<float>(std::sin(half)), 0.0f, static_cast<float>(std::cos(half))};
    transform().setLocalRotation(transform().localRotation() * turn);
}

} // namespace hivebreak
