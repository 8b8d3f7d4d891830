/*
 * Empties its text element at start, then, if the chooser names a level that did not load, runs a
 * sequence that shows the notice for a while.
 */
#include "menus/LevelFailedNotice.h"

#include "engine/ui/Text.h"
#include "flow/LevelSelectionScript.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(LevelFailedNotice);

void LevelFailedNotice::describe(engine::ClassBuilder<LevelFailedNotice>& c) {
    c.field("seconds", &LevelFailedNotice::seconds);
}

void LevelFailedNotice::onStart() {
    auto* text = getComponent<engine::ui::Text>();
    if (text) text->text.clear();
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!text || !chooser || chooser->levelNotLoaded.empty()) return;
    // Cleared before the notice shows, so the next start does not repeat it.
    chooser->levelNotLoaded.clear();
    startSequence(Show());
}

engine::Sequence LevelFailedNotice::Show() {
    auto* text = getComponent<engine::ui::Text>();
    text->text = platform::Localizer::instance().text("Menu.LevelFailed");
    co_await engine::waitUnscaled(seconds);
    // Looked up again, since the element may have gone during the wait.
    if (auto* still = getComponent<engine::ui::Text>()) still->text.clear();
}

} // namespace hivebreak
