#include "enemies/WormScript.h"

namespace hivebreak {

HB_COMPONENT(WormScript);

namespace {
// The leap off an edge, in jump speeds: far forward and high up.
constexpr float kLeapForward = 5.0f;
constexpr float kLeapUp = 8.0f;
} // namespace

void WormScript::describe(engine::ClassBuilder<WormScript>& c) {
    c.inherit<FloorProbeWalker>();
    c.field("jumpHeight", &WormScript::jumpHeight);
}

void WormScript::onFrame() { patrolMove(deltaTime()); }

void WormScript::onLateFrame() { wallTurn(); }

void WormScript::noFloorAhead() {
    const float v = jumpSpeed(jumpHeight, gravity);
    controller->velocity = {-kLeapForward * v * direction, kLeapUp * v, controller->velocity.z};
}

} // namespace hivebreak
