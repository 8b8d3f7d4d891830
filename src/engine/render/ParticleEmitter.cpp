/*
 * Spawns, moves and draws square particles held in one vector, oldest first. Both ways of emitting
 * end in the single-particle form, which applies the limit. Each frame emits new particles,
 * advances them along with the old ones and then erases the expired; drawing turns the rest into
 * fills.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine::render {

HB_COMPONENT(ParticleEmitter);

void ParticleEmitter::describe(ClassBuilder<ParticleEmitter>& c) {
    c.field("startLifetime", &ParticleEmitter::startLifetime).field("startColor", &ParticleEmitter::startColor);
    c.field("startSize", &ParticleEmitter::startSize).field("startSpeedMin", &ParticleEmitter::startSpeedMin);
    c.field("startSpeedMax", &ParticleEmitter::startSpeedMax).field("gravity", &ParticleEmitter::gravity);
    c.field("fadeOut", &ParticleEmitter::fadeOut).field("burst", &ParticleEmitter::burst);
    c.field("rate", &ParticleEmitter::rate).field("maxParticles", &ParticleEmitter::maxParticles);
    c.field("order", &ParticleEmitter::order);
    c.method("emit", static_cast<void (ParticleEmitter::*)(int)>(&ParticleEmitter::emit));
    c.method("clear", &ParticleEmitter::clear);
}

void ParticleEmitter::emit(int count) {
    Random& random = Engine::instance().random();
    Vec3 at = transform().position();
    for (int i = 0; i < count; ++i) {
        float angle = random.range(0.0f, 6.2831853f);
        // The bounds may be given in either order.
        float speed = random.range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
        Particle p;
        p.position = at;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
        p.size = startSize;
        p.lifetime = startLifetime;
        p.color = startColor;
        emit(p);
    }
}

void ParticleEmitter::emit(Particle p) {
    if (maxParticles <= 0) return;
    p.age = 0.0f;
    // The front is the oldest, as new particles go to the back and erasing keeps the order.
    if (static_cast<int>(particles_.size()) >= maxParticles) particles_.erase(particles_.begin());
    particles_.push_back(p);
}

void ParticleEmitter::onStart() {
    if (burst > 0) emit(burst);
}

void ParticleEmitter::onFrame() {
    float dt = Engine::instance().time().deltaTime();
    // With time stopped nothing is emitted, moved or aged.
    if (dt <= 0.0f) return;
    if (rate > 0.0f) {
        // The fraction carries over: rate 100 with a step of 0.016 adds 1.6, emits 1 and keeps
        // 0.6, so the next frame reaches 2.2 and emits 2.
        rateCarry_ += rate * dt;
        int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        emit(n);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so gravity already bends a particle's first step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleEmitter::draw(Painter& painter) {
    const float k = painter.pixelsPerUnit();
    for (const Particle& p : particles_) {
        Rgba c = p.color;
        float left = p.lifetime - p.age;
        // With a lifetime of 0.6 the fade starts at 0.15 seconds left; at 0.075 left the alpha is
        // halved.
        if (fadeOut && p.lifetime > 0.0f && left < p.lifetime * 0.25f) c.a *= left / (p.lifetime * 0.25f);
        Color8 c8 = toColor8(c);
        if (c8.a == 0) continue;
        Vec2 at = painter.toTarget(p.position);
        // At least one pixel, so small particles do not vanish.
        int side = std::max(1, static_cast<int>(std::lround(p.size * k)));
        PixelRect r{static_cast<int>(std::lround(at.x - side * 0.5f)), static_cast<int>(std::lround(at.y - side * 0.5f)), side, side};
        painter.backend().fill(r, c8, true);
    }
}

} // namespace engine::render
