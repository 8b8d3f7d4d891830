/*
 * On each enable with at least one device counted, names its object as the event system's
 * firstSelected; the current selection is not touched.
 */
#include "menus/EMSelected.h"

#include "engine/ui/EventSystem.h"
#include "platform/GamepadInput.h"

namespace hivebreak {

HB_COMPONENT(EMSelected);

void EMSelected::describe(engine::ClassBuilder<EMSelected>&) {}

void EMSelected::onEnable() {
    if (platform::GamepadInput::instance().deviceCount() < 1) return;
    if (auto* es = engine::ui::EventSystem::current()) es->firstSelected = engine::ObjectRef(&object());
}

} // namespace hivebreak
