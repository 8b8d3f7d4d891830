#include "panels/StartPanel.h"

#include "engine/Engine.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/Tutorial.h"
#include "panels/PanelActions.h"
#include "platform/GamepadInput.h"
#include "player/PlayerScript.h"

namespace hivebreak {

HB_COMPONENT(StartPanel);

namespace {
constexpr float kButtonLockSeconds = 0.6f;  // a press still held from the menu must not start it
constexpr float kPortalDelaySeconds = 0.9f; // the character lands before the first portal opens
constexpr float kMoveHintDelaySeconds = 2.0f;
} // namespace

void StartPanel::describe(engine::ClassBuilder<StartPanel>& c) {
    c.field("buton", &StartPanel::buton);
    c.method("StartGame", &StartPanel::StartGame).method("StartEnemies", &StartPanel::StartEnemies);
    c.method("EnableButton", &StartPanel::EnableButton);
}

void StartPanel::onStart() {
    manager = ChallengeManager::find();
    if (auto* b = buton.get()) {
        b->interactable = false;
        invoke("EnableButton", kButtonLockSeconds);
    }
}

void StartPanel::EnableButton() {
    if (auto* b = buton.get()) b->interactable = true;
}

void StartPanel::onFrame() {
    const ChallengeManager* m = manager.get();
    if (!m || m->isGamePlaying || started_) return;
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    const platform::GamepadDevice& pad = pads.activeDevice();
    if (pads.deviceCount() > 0 && (pad.anyButtonPressed() || pad.anyDirectionPressed() || pad.anyActionPressed()))
        StartGame();
}

void StartPanel::StartGame() {
    ChallengeManager* m = manager ? manager.get() : ChallengeManager::find();
    // One start per mission: the button and a pad press in the same frame, or a press while
    // paused, must not release a second wave of portals.
    if (!m || started_) return;
    started_ = true;
    manager = m;
    // The press that starts the mission neither jumps nor fires.
    platform::GamepadInput::instance().swallowHeldButtons();
    m->isGamePlaying = true;
    engine::Engine& e = engine::Engine::instance();
    if (auto* player = e.findWithTag(tags::Player))
        if (auto* script = player->getComponent<PlayerScript>()) script->StartPlayer();
    m->RemoveBriefPanel();
    if (m->isTutorial)
        if (auto* tutorial = e.findComponent<Tutorial>())
            tutorial->setMessage(tutorial->moveMessage, Tutorial::TutorialState::MOVE, kMoveHintDelaySeconds);
    invoke("StartEnemies", kPortalDelaySeconds);
}

void StartPanel::StartEnemies() {
    if (auto* m = manager.get()) m->EnableEnemyPortals();
}

} // namespace hivebreak
