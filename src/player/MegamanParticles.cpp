/*
 * Spawns the flash, then a ring of eight particles from the same point, and hands each one that
 * carries ParticleDeathScript its own heading.
 */
#include "player/MegamanParticles.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "player/ParticleDeathScript.h"

namespace hivebreak {

HB_COMPONENT(MegamanParticles);

void MegamanParticles::describe(engine::ClassBuilder<MegamanParticles>& c) {
    c.field("particleType", &MegamanParticles::particleType).field("initialParticle", &MegamanParticles::initialParticle);
    c.method("GenerateParticles", &MegamanParticles::GenerateParticles);
}

void MegamanParticles::GenerateParticles() {
    engine::Engine& e = engine::Engine::instance();
    const engine::Vec3 at = transform().position();
    const engine::Quaternion rotation = transform().rotation();
    if (initialParticle) e.instantiate(*initialParticle, at, rotation);
    // Flash and ring are independent: without a flash the ring still comes, and without a particle
    // template the burst ends here.
    if (!particleType) return;
    for (int i = 0; i < 8; ++i) {
        // For i = 2 the angle is 90 degrees and the direction (0, 1), straight up.
        const float theta = engine::math::radians(static_cast<float>(i) * 45.0f);
        engine::SceneObject& p = e.instantiate(*particleType, at, rotation);
        if (auto* death = p.getComponent<ParticleDeathScript>())
            death->SetDirection({std::cos(theta), std::sin(theta)});
    }
}

} // namespace hivebreak
