#include "panels/CheckLevelMode.h"

#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"

namespace hivebreak {

HB_COMPONENT(CheckLevelMode);

void CheckLevelMode::describe(engine::ClassBuilder<CheckLevelMode>&) {}

void CheckLevelMode::onCreate() {
    const ChallengeManager* m = panels::findMissionManager();
    const bool endless = m && m->selectedMode == ChallengeManager::LevelMode::Endless;
    const std::string& name = object().name();
    if ((name == "ChallengesButton" && endless) || (name == "MenuButton" && !endless)) object().setActive(false);
}

} // namespace hivebreak
