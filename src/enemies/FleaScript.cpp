/*
 * Each frame takes one patrol step from WalkerScript, then checks for a wall.
 */
#include "enemies/FleaScript.h"

namespace hivebreak {

HB_COMPONENT(FleaScript);

void FleaScript::describe(engine::ClassBuilder<FleaScript>& c) { c.inherit<WalkerScript>(); }

void FleaScript::onFrame() {
    patrolMove(deltaTime());
    wallTurn();
}

} // namespace hivebreak
