#include "panels/PausePanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "panels/PanelActions.h"
#include "platform/GamepadInput.h"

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
    openedFrame_ = engine::Engine::instance().time().frameCount();
    engine::Engine::instance().time().setTimeScale(0.0f);
    if (auto* a = anim.get()) a->play("PausePanelSlideIn");
    panels::showAndSelectFirst(buttonsPanel.get());
    panels::setFadeAlpha(kPausedFade);
}

void PausePanel::hidePanel() {
    ChallengeManager* m = manager.get();
    // The press that paused may also reach the panel's back action in the same frame.
    if (!m || !m->isGamePaused || engine::Engine::instance().time().frameCount() == openedFrame_) return;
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

bool PausePanel::resumePressed() const {
    // The keys that open the panel close it (Enter, also a pause key, presses a button here).
    const auto& kb = engine::input::Input::instance().keyboard();
    if (kb.pressed(engine::input::Key::Escape) || kb.pressed(engine::input::Key::P)) return true;
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    const platform::GamepadDevice& pad = pads.activeDevice();
    return !pad.isPlaceholder() && !pads.isKeyboard(pad) && pad.pressed(platform::PadButton::Menu);
}

void PausePanel::onFrame() {
    // The game's clock stands still while paused; the panel's slide runs on real time.
    engine::Engine& e = engine::Engine::instance();
    // Not in the frame that opened it: that press is the one that paused.
    if (const ChallengeManager* m = manager.get(); m && m->isGamePaused && resumePressed()) hidePanel();
    if (e.time().timeScale() == 0.0f)
        if (auto* a = anim.get(); a && a->enabled()) a->advance(e.time().unscaledDeltaTime());
}

} // namespace hivebreak
