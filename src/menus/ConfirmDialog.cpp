/*
 * Shows and hides its own object as a question and carries the event system's selection across it:
 * open() keeps the old selection in opener_, close() puts it back.
 */
#include "menus/ConfirmDialog.h"

#include "engine/ui/EventSystem.h"

namespace hivebreak {

HB_COMPONENT(ConfirmDialog);

void ConfirmDialog::describe(engine::ClassBuilder<ConfirmDialog>& c) {
    c.field("firstSelected", &ConfirmDialog::firstSelected);
    c.method("open", &ConfirmDialog::open).method("close", &ConfirmDialog::close);
}

void ConfirmDialog::open() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    opener_ = events ? events->selected() : nullptr;
    object().setActive(true);
    if (events) events->setSelected(firstSelected.get());
}

void ConfirmDialog::close() {
    // Closing a dialog that is not open must not pull the selection back to an old opener_.
    if (!object().activeSelf()) return;
    object().setActive(false);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->setSelected(opener_.get());
}

} // namespace hivebreak
