/*
 * Adds respond() to its own button's clicks at creation; respond() then passes each click to the
 * level chooser, with the two flags choosing between practice, normal loading and cancelling.
 */
#include "menus/LevelSelectionUIHelper.h"

#include "engine/ui/Button.h"
#include "flow/LevelSelectionScript.h"

namespace hivebreak {

HB_COMPONENT(LevelSelectionUIHelper);

void LevelSelectionUIHelper::describe(engine::ClassBuilder<LevelSelectionUIHelper>& c) {
    c.field("isAccept", &LevelSelectionUIHelper::isAccept).field("isPractice", &LevelSelectionUIHelper::isPractice);
    // The click entry made in onCreate names this method by text, so both strings must agree.
    c.method("respond", &LevelSelectionUIHelper::respond);
}

void LevelSelectionUIHelper::onCreate() {
    if (auto* button = getComponent<engine::ui::Button>())
        button->onClick.push_back({engine::ObjectRef(&object()), "respond", std::nullopt});
}

void LevelSelectionUIHelper::respond() {
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!chooser) return;
    // isPractice without isAccept still cancels.
    if (isAccept && isPractice) chooser->LoadSelectedPractice();
    else if (isAccept) chooser->LoadSelectedLevel();
    else chooser->CancelLevelSelection();
}

} // namespace hivebreak
