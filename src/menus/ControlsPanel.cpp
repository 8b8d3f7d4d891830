/*
 * Hands one copy of the current bindings to the RebindRows below it and gathers their clash
 * results into the note. The same copy, shown_, is what onLateFrame compares with the live
 * bindings, so a change made elsewhere reaches the rows without any notification.
 */
#include "menus/ControlsPanel.h"

#include "controls/ControlBindings.h"
#include "menus/RebindRow.h"
#include "platform/GamepadInput.h"

namespace hivebreak {

HB_COMPONENT(ControlsPanel);

void ControlsPanel::describe(engine::ClassBuilder<ControlsPanel>& c) {
    c.field("clashNote", &ControlsPanel::clashNote)
        .method("ResetControls", &ControlsPanel::ResetControls)
        .method("refresh", &ControlsPanel::refresh);
}

void ControlsPanel::ResetControls() {
    ControlBindings::reset();
    refresh();
}

void ControlsPanel::refresh() {
    shown_ = platform::GamepadInput::instance().bindings();
    shownOnce_ = true;
    bool clash = false;
    // Unlike a short-circuiting ||, |= still calls show() on the rows after the first clash.
    for (RebindRow* row : object().getComponentsInChildren<RebindRow>(true)) clash |= row->show(shown_);
    if (engine::SceneObject* note = clashNote.get()) note->setActive(clash);
}

void ControlsPanel::onEnable() { refresh(); }

void ControlsPanel::onLateFrame() {
    if (!shownOnce_ || !(platform::GamepadInput::instance().bindings() == shown_)) refresh();
}

} // namespace hivebreak
