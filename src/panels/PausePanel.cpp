#include "panels/PausePanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"

namespace hivebreak {

HB_COMPONENT(PausePanel);

namespace {
constexpr float kPausedFade = 0.8f;
} // namespace

void PausePanel::describe(engine::ClassBuilder<PausePanel>& c) {
    c.method("showPanel", &PausePanel::showPanel).method("hidePanel", &PausePanel::hidePanel);
    c.method("DeactivatePanel", &PausePanel::DeactivatePanel).method("RetryLevel", &PausePanel::RetryLevel);
    c.method("goToChallengeSelection", &PausePanel::goToChallengeSelection);
}

void PausePanel::onCreate() { findParts(); }

void PausePanel::findParts() {
    found_ = true;
    trans = getComponent<engine::ui::RectTransform>();
    manager = ChallengeManager::find();
    selection = LevelSelectionScript::instance();
    buttonsPanel = object().find("ButtonsPanel");
    anim = getComponent<engine::anim::Animator>();
    pauseButton = engine::Engine::instance().find("PauseButton");
}

void PausePanel::showPanel() {
    // The pause control can reach the panel before it was ever switched on.
    object().setActive(true);
    if (!found_ || !manager) findParts();
    ChallengeManager* m = manager.get();
    engine::Log::message(std::string("isGamePlaying: ") + (m && m->isGamePlaying ? "True" : "False"));
    if (auto* a = anim.get()) {
        a->setEnabled(true);
        a->play("PauseDefault");
    }
    if (!m || !m->isGamePlaying) return;
    if (auto* b = pauseButton.get()) b->setActive(false);
    m->isGamePlaying = false;
    m->isGamePaused = true;
    engine::Engine::instance().time().setTimeScale(0.0f);
    if (auto* a = anim.get()) a->play("PausePanelSlideIn");
    panels::showAndSelectFirst(buttonsPanel.get());
    panels::setFadeAlpha(kPausedFade);
}

void PausePanel::hidePanel() {
    ChallengeManager* m = manager.get();
    if (!m || !m->isGamePaused) return;
    if (auto* b = pauseButton.get()) b->setActive(true);
    m->isGamePlaying = true;
    m->isGamePaused = false;
    panels::resumeTime();
    if (auto* a = anim.get()) a->play("PausePanelSlideOut");
    if (auto* b = buttonsPanel.get()) b->setActive(false);
    // Play buttons on the pad must not reach a hidden control.
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(nullptr);
    panels::setFadeAlpha(0.0f);
}

void PausePanel::DeactivatePanel() { object().setActive(false); }

void PausePanel::RetryLevel() {
    panels::resumeTime();
    if (!selection) selection = LevelSelectionScript::instance();
    if (auto* s = selection.get()) s->setSameLevel();
}

void PausePanel::goToChallengeSelection() {
    panels::resumeTime();
    panels::loadSceneBehindOverlay(Scenes::SectorSelection);
}

void PausePanel::onFrame() {
    // The game's clock stands still while paused; the panel's slide runs on real time.
    engine::Engine& e = engine::Engine::instance();
    if (e.time().timeScale() == 0.0f)
        if (auto* a = anim.get(); a && a->enabled()) a->advance(e.time().unscaledDeltaTime());
}

} // namespace hivebreak
