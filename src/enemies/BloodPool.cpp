/*
 * Serves two kinds of drop at a given object's position. Blood goes out as particles through one
 * shared emitter, while an orb is a pooled copy that gets its value as it is taken. The orb pool
 * is filled at creation, before the first request can use it.
 */
#include "enemies/BloodPool.h"

#include "effects/OrbScript.h"
#include "engine/Engine.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(BloodPool);

namespace {
constexpr int kOrbPoolSize = 20;
} // namespace

void BloodPool::describe(engine::ClassBuilder<BloodPool>& c) {
    c.field("orb", &BloodPool::orb).field("bloodPS", &BloodPool::bloodPS);
}

void BloodPool::onCreate() { platform::TemplatePool::instance().createPool(orb, kOrbPoolSize); }

void BloodPool::GenerateParticles(engine::SceneObject& trans, int, int particleCount) {
    engine::render::ParticleEmitter* emitter = bloodPS.get();
    // A count of zero or less sprays nothing, whereas GenerateOrbs still drops an orb for it.
    if (!emitter || particleCount <= 0) return;
    engine::Random& random = engine::Engine::instance().random();
    const engine::Vec3 at = trans.transform().position();
    for (int i = 0; i < particleCount; ++i) {
        engine::render::Particle p;
        p.position = at;
        const int a = random.range(-100, 100);
        const int b = random.range(-100, 100);
        // Each axis is drawn on its own, so the spray fills a square: a drop can reach nearly 100
        // straight along an axis but about 141 on the diagonal.
        p.velocity = {static_cast<float>(a), static_cast<float>(b), 0.0f};
        p.size = random.range(2.0f, 6.0f);
        // Life and colour follow the emitter's own settings; velocity and size are drawn per drop.
        p.lifetime = emitter->startLifetime;
        p.color = emitter->startColor;
        emitter->emit(p);
    }
}

void BloodPool::GenerateOrbs(engine::SceneObject& trans, int, int particleCount) {
    // The value goes in before the orb wakes, so it is right from its first frame.
    platform::TemplatePool::instance().take(orb.get(), trans.transform().position(), trans.transform().rotation(),
                                            [particleCount](engine::SceneObject& copy) {
                                                if (auto* o = copy.getComponent<OrbScript>()) o->lifeValue = particleCount;
                                            });
}

} // namespace hivebreak
