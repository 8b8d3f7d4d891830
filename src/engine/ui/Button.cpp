/*
 * Runs the click bindings in list order, and only while the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

HB_COMPONENT(Button);

void Button::describe(ClassBuilder<Button>& c) {
    c.inherit<Selectable>();
    c.field("onClick", &Button::onClick);
    c.method("press", &Button::press);
}

void Button::onSubmit() {
    if (isActiveAndEnabled() && isInteractable()) invokeAll(onClick);
}

} // namespace engine::ui
