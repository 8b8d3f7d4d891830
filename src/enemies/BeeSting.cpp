/*
 * A bare marker component with no registered fields and no behaviour.
 */
#include "enemies/BeeSting.h"

namespace hivebreak {

HB_COMPONENT(BeeSting);

void BeeSting::describe(engine::ClassBuilder<BeeSting>&) {}

} // namespace hivebreak
