/*
 * Starts today's daily run for the world the carousel shows. It leaves the level name and date in
 * the level chooser, where DailyResult reads them during the run.
 */
#include "daily/DailyButton.h"

#include "daily/DailySeed.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "menus/SwitchSectorScript.h"

namespace hivebreak::daily {

HB_COMPONENT(DailyButton);

void DailyButton::describe(engine::ClassBuilder<DailyButton>& c) {
    c.field("carousel", &DailyButton::carousel).method("play", &DailyButton::play);
}

void DailyButton::play() {
    const SwitchSectorScript* shown = carousel.get();
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!shown || !chooser || !shown->isUnlocked(shown->index) || !shown->hasMissions(shown->index)) return;
    // A negative index becomes a huge unsigned value, so the size check below refuses it too.
    const auto i = static_cast<std::size_t>(shown->index);
    if (i >= shown->endlessLevels.size()) return;
    chooser->levelName = shown->endlessLevels[i];
    chooser->practice = false;
    chooser->dailyDate = DailySeed::today();
    chooser->loadScene(Scenes::GameScene);
}

} // namespace hivebreak::daily
