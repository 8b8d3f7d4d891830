/*
 * Makes a chosen control the event system's selection when a scene binding calls it, but only
 * while at least one input device is attached; otherwise the selection stays as it was.
 */
#include "menus/UISetInitialSelected.h"

#include "platform/GamepadInput.h"

namespace hivebreak {

HB_COMPONENT(UISetInitialSelected);

void UISetInitialSelected::describe(engine::ClassBuilder<UISetInitialSelected>& c) {
    c.field("selectable", &UISetInitialSelected::selectable).field("eventSystem", &UISetInitialSelected::eventSystem);
    c.method("setSelectedObject", &UISetInitialSelected::setSelectedObject);
}

void UISetInitialSelected::setSelectedObject() {
    if (platform::GamepadInput::instance().deviceCount() < 1 || !eventSystem) return;
    eventSystem->setSelected(selectable.get());
}

} // namespace hivebreak
