#include "controls/PlayerController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/Tutorial.h"
#include "platform/GamepadInput.h"
#include "player/PlayerScript.h"

namespace hivebreak {

HB_COMPONENT(PlayerController);

namespace {
// The gamepad library's name for the keyboard-and-mouse device, which this reader leaves to
// the on-screen controls. Our keyboard device is "Keyboard" and runs the character here.
constexpr const char* kKeyboardMouse = "Keyboard/Mouse";
} // namespace

void PlayerController::describe(engine::ClassBuilder<PlayerController>& c) {
    c.method("gamepadInput", &PlayerController::gamepadInput).method("setPause", &PlayerController::setPause);
}

bool PlayerController::findPlayer() {
    if (!playerScript)
        if (auto* player = engine::Engine::instance().findWithTag(tags::Player)) playerScript = player->getComponent<PlayerScript>();
    return static_cast<bool>(playerScript);
}

void PlayerController::onStart() {
    engine::Engine& e = engine::Engine::instance();
    findPlayer();
    manager = ChallengeManager::find();
    if (manager) {
        pause = manager->pausePanel;
        if (manager->isTutorial) tutorial = e.findComponent<Tutorial>();
    }
}

void PlayerController::onFrame() {
    // The press that starts the mission (any button, Start and Enter too) must not pause it.
    startedThisFrame_ = !wasPlaying_;
    wasPlaying_ = manager && manager->isGamePlaying;
    if (!manager || !manager->isGamePlaying) return;
    // The player is in another window: the character must not die meanwhile.
    if (engine::input::Input::instance().focusLost()) {
        setPause();
        return;
    }
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    if (pads.deviceCount() < 1) return;
    const platform::GamepadDevice& device = pads.activeDevice();
    if (device.name() == kKeyboardMouse) return;
    // Every frame a pad or the keyboard drives the character: a debug line.
    engine::Log::debug("Control detected " + device.name());
    gamepadInput();
}

bool PlayerController::unlockMove() {
    if (manager->canMove) return true;
    if (!tutorial || tutorial->currentState != Tutorial::TutorialState::MOVE) return false;
    if (engine::Engine::instance().time().timeScale() <= 0.0f) return false;
    tutorial->setMessage(tutorial->jumpMessage, Tutorial::TutorialState::JUMP, 2.0f);
    manager->canMove = true;
    return true;
}

void PlayerController::gamepadInput() {
    if (!manager || !findPlayer()) return;
    if (!manager->isGamePlaying) {
        playerScript->StayIdle();
        return;
    }
    const platform::GamepadDevice& device = platform::GamepadInput::instance().activeDevice();
    // Under a tutorial instruction the game is frozen already; pausing there would thaw it.
    const bool instructionShows = tutorial && tutorial->isShowing();
    if (device.actionPressed(platform::GameAction::Pause) && !startedThisFrame_ && !instructionShows) setPause();

    if (device.actionHeld(platform::GameAction::RunRight)) {
        if (unlockMove()) playerScript->MoveRight();
    } else if (device.actionHeld(platform::GameAction::RunLeft)) {
        if (unlockMove()) playerScript->MoveLeft();
    } else if (device.name() != "None") {
        playerScript->StayIdle();
    }

    if (device.actionPressed(platform::GameAction::Jump)) {
        if (manager->canJump) {
            playerScript->jump = true;
        } else if (tutorial && tutorial->currentState == Tutorial::TutorialState::JUMP &&
                   engine::Engine::instance().time().timeScale() > 0.0f) {
            tutorial->setMessage(tutorial->capsuleMessage, Tutorial::TutorialState::CAPSULE, 2.0f);
            playerScript->jump = true;
            manager->canJump = true;
            manager->isWeaponWaitingPickup = true;
        }
    }
}

void PlayerController::setPause() {
    if (!pause && manager) pause = manager->pausePanel;
    engine::SceneObject* panel = pause.get();
    if (!panel) return;
    // The pause panel is the interface's; reach its opener by name.
    for (const auto& c : panel->components())
        if (c->hasMethod("showPanel")) {
            c->callMethod("showPanel");
            return;
        }
}

} // namespace hivebreak
