#include "panels/EndPanel.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/BackButton.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"

namespace hivebreak {

HB_COMPONENT(EndPanel);

namespace {
constexpr float kEndFade = 0.5f;
} // namespace

void EndPanel::describe(engine::ClassBuilder<EndPanel>& c) {
    c.method("CallEndState", &EndPanel::CallEndState).method("showPanel", &EndPanel::showPanel);
    c.method("RetryLevel", &EndPanel::RetryLevel).method("goToMenuScene", &EndPanel::goToMenuScene);
    c.method("goToChallengeSelection", &EndPanel::goToChallengeSelection);
    c.method("activatePanelNavigation", &EndPanel::activatePanelNavigation);
}

void EndPanel::onCreate() {
    manager = ChallengeManager::find();
    if (manager) {
        setUp_ = true;
        creationSetUp();
    }
}

// The mission scene makes its interface before the level: without a manager at creation the
// panel sets itself up at its first frame, when the level is there.
void EndPanel::onStart() {
    if (setUp_) return;
    setUp_ = true;
    manager = ChallengeManager::find();
    creationSetUp();
}

void EndPanel::creationSetUp() {
    const ChallengeManager* m = manager.get();
    if (m && m->isEndless()) {
        engine::Log::message("destroying standard panel");
        object().remove();
        return;
    }
    registerWithManager();
}

void EndPanel::registerWithManager() {
    if (ChallengeManager* m = manager.get()) {
        m->endPanel = &object();
        m->panel = this;
    }
    object().setActive(false);
    findParts();
}

void EndPanel::findParts() {
    trans = getComponent<engine::ui::RectTransform>();
    buttonsPanel = object().find("ButtonsPanel");
    selection = LevelSelectionScript::instance();
    anim = getComponent<engine::anim::Animator>();
}

bool EndPanel::leadsToCredits() const {
    const ChallengeManager* m = manager.get();
    return m && m->leadsToEnding();
}

void EndPanel::showPanel(float delay) { startSequence(showPanelSequence(delay)); }

engine::Sequence EndPanel::showPanelSequence(float delay) {
    co_await engine::waitSeconds(delay);
    if (!isShowing) {
        isShowing = true;
        if (auto* a = anim.get()) a->setEnabled(true);
    }
    if (auto* a = anim.get()) a->play("EndPanelSlideIn");
    bringInEndMessage();
    panels::setFadeAlpha(kEndFade);
}

void EndPanel::bringInEndMessage() {
    engine::SceneObject* parent = object().parent();
    engine::SceneObject* banner = parent ? parent->child(0) : nullptr;
    if (!banner || banner == &object()) return;
    if (auto* a = banner->getComponent<engine::anim::Animator>()) a->play("EndMessageVictorySlideIn");
}

void EndPanel::CallEndState() {
    // The unlock panel gives way to this panel.
    object().setActive(true);
    ChallengeManager* m = manager.get();
    if (!m) return;
    if (auto* unlock = m->unlockPanel.get()) unlock->setActive(false);
    m->startFinishedState();
}

void EndPanel::RetryLevel() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    if (!selection) selection = LevelSelectionScript::instance();
    if (auto* s = selection.get()) s->setSameLevel();
}

void EndPanel::goToMenuScene() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    const ChallengeManager* m = manager.get();
    if (!m) return;
    if (m->isEndless()) {
        panels::loadSceneBehindOverlay(Scenes::MainMenu);
        return;
    }
    for (int scene : BackButton::worldSelectionScenes(m->displayName)) panels::loadSceneBehindOverlay(scene);
}

void EndPanel::goToChallengeSelection() {
    panels::resumeTime();
    if (leadsToCredits()) {
        panels::loadScene(Scenes::CreditsScene);
        return;
    }
    panels::loadSceneBehindOverlay(Scenes::SectorSelection);
}

void EndPanel::activatePanelNavigation() { panels::showAndSelectFirst(buttonsPanel.get()); }

} // namespace hivebreak
