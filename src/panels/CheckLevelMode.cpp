/*
 * Picks the button for the mode by object name at creation: ChallengesButton goes in an endless
 * run, MenuButton goes otherwise, even without a manager.
 */
#include "panels/CheckLevelMode.h"

#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(CheckLevelMode);

void CheckLevelMode::describe(engine::ClassBuilder<CheckLevelMode>&) {}

void CheckLevelMode::onCreate() {
    const ChallengeManager* m = ChallengeManager::find();
    const bool endless = m && m->isEndless();
    const std::string& name = object().name();
    if ((name == "ChallengesButton" && endless) || (name == "MenuButton" && !endless)) object().setActive(false);
}

} // namespace hivebreak
