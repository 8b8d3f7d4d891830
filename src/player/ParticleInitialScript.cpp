/*
 * Drives a particle along an inward spiral by shrinking the radius, turning the angle and
 * rewriting the position from both. The spiral advances by frames, while the size pulse follows
 * the clock. onStart places the particle and arms the timer, so the centre and angle should be set
 * before it runs.
 */
#include "player/ParticleInitialScript.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(ParticleInitialScript);

namespace {
// The turn doubles every frame of play; past this it is noise anyway, and it must stay finite.
constexpr float kMaxTurn = 1.0e6f;
float pulse(float t, float length) { return length > 0.0f ? engine::math::pingPong(t, length) : 0.0f; }
} // namespace

void ParticleInitialScript::describe(engine::ClassBuilder<ParticleInitialScript>& c) {
    using P = ParticleInitialScript;
    c.field("radius", &P::radius).field("initialPosition", &P::initialPosition).field("maxMovement", &P::maxMovement);
    c.field("radiusDecayValue", &P::radiusDecayValue).field("ttl", &P::ttl).field("centerPos", &P::centerPos);
    c.method("KillIt", &P::KillIt);
}

void ParticleInitialScript::place() {
    const float a = engine::math::radians(initialPosition);
    transform().setPosition({centerPos.x + radius * std::cos(a), centerPos.y + radius * std::sin(a), 0.0f});
}

void ParticleInitialScript::onStart() {
    initialScale = transform().localScale();
    place();
    manager = ChallengeManager::find();
    invoke("KillIt", ttl);
}

void ParticleInitialScript::onFrame() {
    radius -= radiusDecayValue;
    // fmod keeps the angle's size below 360 however large the turn gets; a negative result is fine
    // for cos and sin.
    initialPosition = std::fmod(initialPosition - maxMovement, 360.0f);
    place();
    const float t = static_cast<float>(engine::Engine::instance().time().time()) * 10.0f;
    transform().setLocalScale({pulse(t, initialScale.x), pulse(t, initialScale.y), pulse(t, initialScale.z)});
    // From 6 the turn goes 12, 24, 48 and meets the cap on the 18th frame of play.
    if (manager && manager->isGamePlaying) maxMovement = std::fmin(maxMovement * 2.0f, kMaxTurn);
    if (radius <= 0.0f) KillIt();
}

void ParticleInitialScript::KillIt() { object().remove(); }

} // namespace hivebreak
