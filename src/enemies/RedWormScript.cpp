/*
 * Patrols, turning at walls and where the floor ends.
 */
#include "enemies/RedWormScript.h"

namespace hivebreak {

HB_COMPONENT(RedWormScript);

void RedWormScript::describe(engine::ClassBuilder<RedWormScript>& c) {
    c.inherit<FloorProbeWalker>();
    c.field("damping", &RedWormScript::damping);
}

void RedWormScript::onFrame() {
    patrolMove(deltaTime() * damping);
    wallTurn();
}

void RedWormScript::noFloorAhead() {
    face(-direction);
    // Cleared so the old speed doesn't carry it over the edge.
    controller->velocity.x = 0.0f;
}

} // namespace hivebreak
