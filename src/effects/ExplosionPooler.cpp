/*
 * Places pooled explosion effects singly, in bursts or repeated over time. onStart makes a pool
 * for each of the three templates. The Generate methods then choose which template goes to burst
 * or to the RepeatExplosion sequence, and both take their copies from the shared TemplatePool.
 */
#include "effects/ExplosionPooler.h"

#include "engine/Engine.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(ExplosionPooler);

namespace {
// Copies of each effect made when the pooler starts.
constexpr int kPoolSize = 10;
// How long a repeating burst keeps placing explosions, seconds.
constexpr double kRepeatFor = 10.0;
} // namespace

void ExplosionPooler::describe(engine::ClassBuilder<ExplosionPooler>& c) {
    c.field("explosionEffects", &ExplosionPooler::explosionEffects)
        .field("explosionEffectsNoKill", &ExplosionPooler::explosionEffectsNoKill)
        .field("bulletImpact", &ExplosionPooler::bulletImpact);
}

void ExplosionPooler::onStart() {
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    pools.createPool(explosionEffects, kPoolSize);
    pools.createPool(bulletImpact, kPoolSize);
    pools.createPool(explosionEffectsNoKill, kPoolSize);
}

engine::Quaternion ExplosionPooler::scatteredRotation() {
    int c = engine::Engine::instance().random().range(-180, 180);
    return engine::Quaternion::fromEulerZ(transform().eulerZ() + static_cast<float>(c));
}

// Puts one copy of centre exactly at position, then size copies of scattered, each turned at
// random and up to 25 units off on x and y. A size of 0 or less leaves just the centre.
void ExplosionPooler::burst(const engine::Template* centre, const engine::Template* scattered, engine::Vec3 position,
                            int size) {
    platform::TemplatePool& pools = platform::TemplatePool::instance();
    engine::Random& random = engine::Engine::instance().random();
    pools.take(centre, position, {});
    for (int i = 0; i < size; ++i) {
        int a = random.range(-25, 25), b = random.range(-25, 25);
        engine::Quaternion rotation = scatteredRotation();
        pools.take(scattered, position + engine::Vec3(static_cast<float>(a), static_cast<float>(b), 0.0f), rotation);
    }
}

void ExplosionPooler::GenerateBulletImpact(engine::Vec3 position) {
    platform::TemplatePool::instance().take(bulletImpact, position);
}

void ExplosionPooler::GenerateExplosion(engine::Vec3 position, int size) {
    burst(explosionEffects.get(), explosionEffectsNoKill.get(), position, size);
}

void ExplosionPooler::GenerateEffectExplosion(engine::Vec3 position, int size) {
    burst(explosionEffectsNoKill.get(), explosionEffects.get(), position, size);
}

void ExplosionPooler::GenerateRepeatExplosion(engine::Vec3 position) {
    // This first copy sits exactly on position; those from the sequence are offset at random.
    platform::TemplatePool::instance().take(explosionEffects, position);
    startSequence(RepeatExplosion(explosionEffects.get(), position));
}

void ExplosionPooler::GenerateEffectRepeatExplosion(engine::Vec3 position) {
    platform::TemplatePool::instance().take(explosionEffectsNoKill, position);
    startSequence(RepeatExplosion(explosionEffectsNoKill.get(), position));
}

// position is taken by value because the sequence goes on running after the call that started it
// has returned, when a reference to the caller's argument would dangle.
engine::Sequence ExplosionPooler::RepeatExplosion(const engine::Template* effect, engine::Vec3 position) {
    engine::Engine& e = engine::Engine::instance();
    const double started = e.time().time();
    while (true) {
        int a = e.random().range(-50, 50), b = e.random().range(-50, 50);
        engine::Quaternion rotation = scatteredRotation();
        engine::SceneObject* copy = platform::TemplatePool::instance().take(
            effect, position + engine::Vec3(static_cast<float>(a), static_cast<float>(b), 0.0f), rotation);
        if (copy) {
            // One amount serves both axes, so copies differ in size while x and y grow alike.
            float r = e.random().value();
            engine::Vec3 s = copy->transform().localScale();
            copy->transform().setLocalScale({s.x + r, s.y + r, 1.0f});
        }
        co_await engine::waitSeconds(e.random().range(0.5f, 2.0f));
        // Checked after the wait, so at least one copy is tried. With waits of 0.5 to 2 seconds,
        // about 6 to 21 rounds start before the 10 seconds have passed, and the sequence can end
        // up to about 2 seconds later.
        if (e.time().time() - started > kRepeatFor) co_return;
    }
}

} // namespace hivebreak
