/*
 * A bare marker component: it registers no fields and adds no behaviour.
 */
#include "enemies/BeeDrop.h"

namespace hivebreak {

HB_COMPONENT(BeeDrop);

void BeeDrop::describe(engine::ClassBuilder<BeeDrop>&) {}

} // namespace hivebreak
