/*
 * Takes a pooled copy of the template each frame, shifted up or down by at most 3 units and turned
 * by a random angle about z on top of the emitter's own rotation.
 */
#include "player/ParticleScript.h"

#include "engine/Engine.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(ParticleScript);

void ParticleScript::describe(engine::ClassBuilder<ParticleScript>& c) {
    c.field("particles", &ParticleScript::particles).method("SpawnParticle", &ParticleScript::SpawnParticle);
}

// Done at creation, so the pool exists before the first onFrame takes from it.
void ParticleScript::onCreate() { platform::TemplatePool::instance().createPool(particles, 10); }

void ParticleScript::onFrame() { SpawnParticle(); }

void ParticleScript::SpawnParticle() {
    engine::Random& random = engine::Engine::instance().random();
    const float r = random.range(-3.0f, 3.0f);
    const int c = random.range(-180, 180);
    const engine::Quaternion rotation = transform().rotation() * engine::Quaternion::fromEulerZ(static_cast<float>(c));
    platform::TemplatePool::instance().take(particles, transform().position() + engine::Vec3(0.0f, r, 0.0f), rotation);
}

} // namespace hivebreak
