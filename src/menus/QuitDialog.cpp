/*
 * Opens a question on its own object and lends it the selection: ask() keeps the old one in
 * before_, no() restores it, and yes() asks the engine to quit with code 0.
 */
#include "menus/QuitDialog.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"

namespace hivebreak {

HB_COMPONENT(QuitDialog);

void QuitDialog::describe(engine::ClassBuilder<QuitDialog>& c) {
    c.field("firstSelected", &QuitDialog::firstSelected);
    c.method("ask", &QuitDialog::ask).method("no", &QuitDialog::no).method("yes", &QuitDialog::yes);
}

bool QuitDialog::isOpen() const { return object().activeInHierarchy(); }

void QuitDialog::ask() {
    // Asking twice would overwrite before_ with the dialog's own control.
    if (isOpen()) return;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    before_ = events ? events->selected() : nullptr;
    object().setActive(true);
    if (events) events->setSelected(firstSelected.get());
}

void QuitDialog::no() {
    // A No while closed must not move the selection to an old before_.
    if (!isOpen()) return;
    object().setActive(false);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) events->setSelected(before_.get());
}

void QuitDialog::yes() {
    engine::Log::message("The player quit from the menu");
    engine::Engine::instance().requestQuit(0);
}

} // namespace hivebreak
