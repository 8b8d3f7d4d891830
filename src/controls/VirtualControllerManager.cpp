#include "controls/VirtualControllerManager.h"

namespace hivebreak {

HB_COMPONENT(VirtualControllerManager);

void VirtualControllerManager::describe(engine::ClassBuilder<VirtualControllerManager>&) {}

} // namespace hivebreak
