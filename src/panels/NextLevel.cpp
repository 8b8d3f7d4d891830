#include "panels/NextLevel.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "flow/LevelSelectionScript.h"
#include "flow/MapLoading.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"

namespace hivebreak {

HB_COMPONENT(NextLevel);

namespace {
// The remaining buttons close up to this spacing once the next-mission button is gone.
constexpr float kClosedUpSpacing = 120.0f;
} // namespace

void NextLevel::describe(engine::ClassBuilder<NextLevel>& c) { c.method("setNextLevel", &NextLevel::setNextLevel); }

void NextLevel::onCreate() {
    manager = ChallengeManager::find();
    chooser = LevelSelectionScript::instance();
    // No next mission, or one planned but not built yet: nothing to lead on to.
    if (const ChallengeManager* m = manager.get();
        m && (m->levelsToUnlock.empty() || !MapLoading::isBuilt(m->levelsToUnlock.front())))
        leaveRow();
}

void NextLevel::onFrame() {
    const ChallengeManager* m = manager.get();
    if (!m) return;
    const bool failed = m->isGameDone && m->result == ChallengeManager::ChallengeResult::played;
    // Practice opens nothing, so it leads on to nothing either.
    if (failed || m->isEndless() || m->isPractice) leaveRow();
}

// The button goes and the others close up, whichever reason takes it away.
void NextLevel::leaveRow() {
    if (engine::SceneObject* row = object().parent())
        if (auto* layout = row->getComponent<engine::ui::HorizontalLayoutGroup>(); layout && layout->spacing != kClosedUpSpacing)
            layout->spacing = kClosedUpSpacing;
    object().setActive(false);
}

void NextLevel::setNextLevel() {
    const ChallengeManager* m = manager.get();
    if (!m) return;
    if (m->isFinalLevel && m->result == ChallengeManager::ChallengeResult::cleared) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    if (m->levelsToUnlock.empty()) return;
    if (!chooser) chooser = LevelSelectionScript::instance();
    if (auto* c = chooser.get()) c->setLevelWithoutDescription(m->levelsToUnlock.front());
}

} // namespace hivebreak
