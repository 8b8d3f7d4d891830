/*
 * Each frame runs the walker's patrol step, then its wall turn, and nothing else.
 */
#include "enemies/BigBugScript.h"

namespace hivebreak {

HB_COMPONENT(BigBugScript);

void BigBugScript::describe(engine::ClassBuilder<BigBugScript>& c) { c.inherit<WalkerScript>(); }

void BigBugScript::onFrame() {
    patrolMove(deltaTime());
    wallTurn();
}

} // namespace hivebreak
