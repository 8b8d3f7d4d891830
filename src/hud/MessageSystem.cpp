/*
 * Registers a component whose SetNewMessage accepts a message and does nothing with it.
 */
#include "hud/MessageSystem.h"

namespace hivebreak {

HB_COMPONENT(MessageSystem);

void MessageSystem::describe(engine::ClassBuilder<MessageSystem>&) {}
void MessageSystem::SetNewMessage(const std::string&, engine::Vec3, engine::Quaternion, float) {}

} // namespace hivebreak
