/*
 * Moves its object along x every frame and turns it at either edge, mirroring it through the sign
 * of its x scale. The turn count restarts on enabling and is read by DemoDirector.
 */
#include "app/DemoBug.h"

#include "engine/Engine.h"

namespace app {

HB_COMPONENT(DemoBug);

void DemoBug::describe(engine::ClassBuilder<DemoBug>& c) {
    c.field("speed", &DemoBug::speed).field("halfWidth", &DemoBug::halfWidth).field("direction", &DemoBug::direction);
    c.method("turn", &DemoBug::turn);
}

void DemoBug::onEnable() { turns = 0; }

void DemoBug::turn() {
    direction = -direction;
    ++turns;
    engine::Vec3 s = transform().localScale();
    transform().setLocalScale({direction > 0 ? std::abs(s.x) : -std::abs(s.x), s.y, s.z});
}

void DemoBug::onFrame() {
    float dt = engine::Engine::instance().time().deltaTime();
    transform().translate({-static_cast<float>(direction) * speed * dt, 0.0f, 0.0f});
    float x = transform().position().x;
    // Testing the heading as well prevents a second turn while still outside: at -121 heading left
    // it turns, and the next frame it is already heading right.
    if ((x < -halfWidth && direction > 0) || (x > halfWidth && direction < 0)) turn();
}

} // namespace app
