/*
 * Picks a vertical direction at each enabling and accelerates along it.
 */
#include "player/ParticleSpeeder.h"

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(ParticleSpeeder);

void ParticleSpeeder::describe(engine::ClassBuilder<ParticleSpeeder>&) {}

void ParticleSpeeder::onEnable() {
    // Cleared so that a re-enabled particle does not keep the speed of its last flight.
    speed = {};
    randomValue = static_cast<float>(engine::Engine::instance().random().range(-1, 2));
}

void ParticleSpeeder::onFrame() {
    speed.y += randomValue * engine::Engine::instance().time().deltaTime();
    transform().translate(speed);
}

} // namespace hivebreak
