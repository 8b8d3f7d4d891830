#include "hud/HUDScript.h"

namespace hivebreak {

HB_COMPONENT(HUDScript);

void HUDScript::describe(engine::ClassBuilder<HUDScript>&) {}
void HUDScript::setAmmo(int) {}
void HUDScript::SetShield(float) {}

} // namespace hivebreak
