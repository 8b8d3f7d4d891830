#include "weapons/RotationScript.h"

#include "engine/Transform.h"

namespace hivebreak {

HB_COMPONENT(RotationScript);

void RotationScript::describe(engine::ClassBuilder<RotationScript>&) {}

// Per frame, not per second: the spin is part of the look, tuned at the game's frame rate.
void RotationScript::onFrame() { transform().rotateZ(10.0f); }

} // namespace hivebreak
