#include "weapons/Shoot.h"

namespace hivebreak {

HB_COMPONENT(Shoot);

void Shoot::describe(engine::ClassBuilder<Shoot>& c) { c.method("shoot", &Shoot::shoot); }
void Shoot::shoot() {}

} // namespace hivebreak
