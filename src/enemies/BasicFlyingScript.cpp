/*
 * Each frame flies against `direction` at runSpeed on both axes, then runs the inherited bounce.
 */
#include "enemies/BasicFlyingScript.h"

namespace hivebreak {

HB_COMPONENT(BasicFlyingScript);

void BasicFlyingScript::describe(engine::ClassBuilder<BasicFlyingScript>& c) { c.inherit<FlyerScript>(); }

void BasicFlyingScript::onFrame() {
    flyToward(-direction * runSpeed);
    bounce();
}

} // namespace hivebreak
