#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/Vec3.h"
#include "engine/render/Drawable.h"

namespace engine::render {

// One live particle, in world units and seconds.
struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    // Side of its square, world units.
    float size = 2.0f;
    float lifetime = 1.0f;
    float age = 0.0f;
    Rgba color = Rgba::white();
};

// Particles drawn as squares of their colour in one pass at the emitter's depth and order.
// They move in world space by their velocity and the emitter's gravity, fade out over their
// last quarter of life if `fadeOut`, and vanish at the end of their lifetime. Time is the
// game's scaled time (particles freeze in pause).
class ParticleEmitter : public Drawable {
public:
    static void describe(ClassBuilder<ParticleEmitter>& c);

    // Seconds each particle emitted with the start settings lives.
    float startLifetime = 0.6f;
    Rgba startColor = Rgba::fromHex(0xa3202e);
    float startSize = 2.0f;
    // Speed range of particles emitted with the start settings, world units per second,
    // in a random direction.
    float startSpeedMin = 40.0f;
    float startSpeedMax = 120.0f;
    // Downward acceleration, world units per second squared.
    float gravity = 300.0f;
    bool fadeOut = true;
    // Emitted at the first frame.
    int burst = 0;
    // Emitted per second while enabled (0: none).
    float rate = 0.0f;
    // More than this many live particles: the oldest make room.
    int maxParticles = 1000;

    // Emits `count` particles at the emitter with the start settings.
    void emit(int count);
    // Emits one particle as given (its age is reset).
    void emit(Particle p);
    // Every live particle.
    const std::vector<Particle>& particles() const { return particles_; }
    // Removes every particle.
    void clear() { particles_.clear(); }

    void onStart() override;
    void onFrame() override;
    void draw(Painter& painter) override;

private:
    std::vector<Particle> particles_;
    float rateCarry_ = 0.0f;
};

} // namespace engine::render
