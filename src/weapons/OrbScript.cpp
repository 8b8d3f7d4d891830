/*
 * Registers the orb component with the engine and exposes Collect by name.
 */
#include "weapons/OrbScript.h"

namespace hivebreak {

HB_COMPONENT(OrbScript);

void OrbScript::describe(engine::ClassBuilder<OrbScript>& c) { c.method("Collect", &OrbScript::Collect); }
void OrbScript::Collect() {}

} // namespace hivebreak
