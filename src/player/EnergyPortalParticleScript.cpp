/*
 * Enabling stores the current position as the goal and throws the particle off it; each frame then
 * closes part of the remaining gap, so the flight starts fast and eases out.
 */
#include "player/EnergyPortalParticleScript.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"

namespace hivebreak {

HB_COMPONENT(EnergyPortalParticleScript);

void EnergyPortalParticleScript::describe(engine::ClassBuilder<EnergyPortalParticleScript>& c) {
    c.field("speed", &EnergyPortalParticleScript::speed);
}

// Creation is followed by enabled, so scattering here covers both.
void EnergyPortalParticleScript::onEnable() {
    engine::Random& random = engine::Engine::instance().random();
    destinationPosition = transform().position();
    const int a = random.range(-60, 60), b = random.range(-60, 60);
    transform().setPosition(destinationPosition + engine::Vec3(static_cast<float>(a), static_cast<float>(b), 0.0f));
    speed = random.range(2.0f, 6.0f);
}

void EnergyPortalParticleScript::onFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    // At speed 4 and a 0.02 s frame the blend is 0.08, so 8% of the gap goes.
    transform().setPosition(engine::math::lerp(transform().position(), destinationPosition, dt * speed));
}

} // namespace hivebreak
