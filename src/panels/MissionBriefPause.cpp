#include "panels/MissionBriefPause.h"

#include "engine/ui/Text.h"
#include "mission/ChallengeManager.h"

namespace hivebreak {

HB_COMPONENT(MissionBriefPause);

void MissionBriefPause::describe(engine::ClassBuilder<MissionBriefPause>&) {}

// Each time the panel shows: the brief is written once the mission has made it.
void MissionBriefPause::onEnable() {
    const ChallengeManager* m = ChallengeManager::find();
    auto* text = getComponent<engine::ui::Text>();
    if (m && text) text->text = m->MissionBrief;
}

} // namespace hivebreak
