/*
 * Moves a particle along a fixed direction while its scale pulses, until the timer armed at start
 * removes the object.
 */
#include "player/ParticleDeathScript.h"

#include "engine/Engine.h"
#include "engine/MathUtil.h"

namespace hivebreak {

HB_COMPONENT(ParticleDeathScript);

namespace {
// A triangle wave between 0 and `length` (nothing to pulse along an axis of size 0).
float pulse(float t, float length) { return length > 0.0f ? engine::math::pingPong(t, length) : 0.0f; }
} // namespace

void ParticleDeathScript::describe(engine::ClassBuilder<ParticleDeathScript>& c) {
    c.field("direction", &ParticleDeathScript::direction).field("speed", &ParticleDeathScript::speed);
    c.field("TTL", &ParticleDeathScript::TTL).method("KillIt", &ParticleDeathScript::KillIt);
}

void ParticleDeathScript::onStart() {
    // Taken before onFrame overwrites the scale; it sets the peak of each axis's pulse.
    initialScale = transform().localScale();
    invoke("KillIt", TTL);
}

void ParticleDeathScript::onFrame() {
    engine::Time& time = engine::Engine::instance().time();
    transform().translate(direction * speed * time.deltaTime());
    // Time runs tenfold here: an axis of size 1 grows for 0.1 s, then shrinks for 0.1 s.
    const float t = static_cast<float>(time.time()) * 10.0f;
    transform().setLocalScale({pulse(t, initialScale.x), pulse(t, initialScale.y), pulse(t, initialScale.z)});
}

void ParticleDeathScript::KillIt() { object().remove(); }

} // namespace hivebreak
