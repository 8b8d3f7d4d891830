#include "controls/VirtualControllerManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/Tutorial.h"
#include "platform/GamepadInput.h"
#include "player/PlayerScript.h"
#include "weapons/Shoot.h"

namespace hivebreak {

HB_COMPONENT(VirtualControllerManager);

namespace {
constexpr const char* kLeft = "Panel/Left";
constexpr const char* kRight = "Panel/Right";
constexpr const char* kJump = "Panel/Jump";
constexpr const char* kShoot = "Panel/Shoot";
// A button the tutorial has not asked for yet.
constexpr float kDimmed = 0.2f;
} // namespace

void VirtualControllerManager::describe(engine::ClassBuilder<VirtualControllerManager>& c) {
    using V = VirtualControllerManager;
    c.field("shootingScript", &V::shootingScript);
    c.method("SetMoveLeft", &V::SetMoveLeft).method("SetMoveRight", &V::SetMoveRight);
    c.method("SetShoot", &V::SetShoot).method("SetJump", &V::SetJump);
}

bool VirtualControllerManager::findPlayer() {
    if (playerScript) return true;
    engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player);
    if (!player) return false;
    playerScript = player->getComponent<PlayerScript>();
    if (!shootingScript) shootingScript = player->getComponentInChildren<hivebreak::Shoot>(true);
    return static_cast<bool>(playerScript);
}

bool VirtualControllerManager::timeRuns() const { return engine::Engine::instance().time().timeScale() > 0.0f; }

void VirtualControllerManager::setButtonAlpha(const char* path, float alpha) {
    if (engine::SceneObject* button = object().find(path))
        if (auto* g = button->getComponent<engine::ui::Graphic>()) g->color = engine::Rgba{1.0f, 1.0f, 1.0f, alpha};
}

void VirtualControllerManager::onStart() {
    engine::Engine& e = engine::Engine::instance();
    manager = ChallengeManager::find();
    findPlayer();
    if (manager && manager->isTutorial) {
        tutorial = e.findComponent<Tutorial>();
        for (const char* b : {kLeft, kRight, kJump, kShoot}) setButtonAlpha(b, kDimmed);
    }
    // Shown from the start only where a finger or the mouse has been seen.
    const engine::input::Input& input = engine::input::Input::instance();
    shown_ = input.touchScreenUsed() || input.mouse().used();
    lastMouse_ = input.mouse().position();
    setShown(shown_);
    showForDevice();
}

void VirtualControllerManager::showForDevice() {
    const engine::input::Input& input = engine::input::Input::instance();
    const engine::Vec2 mouse = input.mouse().position();
    const bool mouseMoved = input.mouse().used() && (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y);
    lastMouse_ = mouse;
    bool fingerUsed = false;
    for (const engine::input::Touch& t : input.touches())
        fingerUsed = fingerUsed || t.phase == engine::input::TouchPhase::Began || t.phase == engine::input::TouchPhase::Moved;
    bool show = shown_;
    if (fingerUsed || mouseMoved) {
        show = true;
    } else {
        const platform::GamepadDevice& device = platform::GamepadInput::instance().activeDevice();
        bool padUsed = !device.isPlaceholder() && device.anyButtonPressed();
        for (auto d : {platform::PadDirection::Left, platform::PadDirection::Right, platform::PadDirection::Up,
                       platform::PadDirection::Down})
            padUsed = padUsed || (!device.isPlaceholder() && device.held(d));
        if (input.keyboard().anyPressed() || padUsed) show = false;
    }
    if (show != shown_) setShown(show);
}

// Hidden buttons stay touchable: the first touch on one both shows the panel and counts.
void VirtualControllerManager::setShown(bool show) {
    shown_ = show;
    if (engine::SceneObject* panel = object().find("Panel"))
        if (auto* group = panel->getComponent<engine::ui::CanvasGroup>()) group->alpha = show ? 1.0f : 0.0f;
}

void VirtualControllerManager::onFrame() {
    showForDevice();
    if (!manager || !manager->isGamePlaying || !timeRuns()) return;
    findPlayer();
    if (left) MoveLeft();
    if (right) MoveRight();
    if (shoot) Shoot();
    if (!left && !right) {
        engine::Log::debug("horizontal speed is setting to 0 because virtuals controls are not pressed");
        if (playerScript) playerScript->StayIdle();
    }
    if (!tutorial) return;
    switch (tutorial->currentState) {
    case Tutorial::TutorialState::MOVE: setButtonAlpha(kLeft, 1.0f); setButtonAlpha(kRight, 1.0f); break;
    case Tutorial::TutorialState::JUMP: setButtonAlpha(kJump, 1.0f); break;
    case Tutorial::TutorialState::SHOOT: setButtonAlpha(kShoot, 1.0f); break;
    default: break;
    }
}

void VirtualControllerManager::SetMoveLeft(bool val) { left = val; }
void VirtualControllerManager::SetMoveRight(bool val) { right = val; }

void VirtualControllerManager::SetShoot(bool val) {
    shoot = val;
    if (!val && shootingScript && playerScript) playerScript->keepShooting = false;
}

void VirtualControllerManager::MoveLeft() {
    if (!playerScript || !manager) return;
    if (!manager->canMove) {
        if (!tutorial || tutorial->currentState != Tutorial::TutorialState::MOVE || !timeRuns()) return;
        tutorial->setMessage(tutorial->jumpMessage, Tutorial::TutorialState::JUMP, 2.0f);
        manager->canMove = true;
    }
    playerScript->MoveLeft();
}

void VirtualControllerManager::MoveRight() {
    if (!playerScript || !manager) return;
    if (!manager->canMove) {
        if (!tutorial || tutorial->currentState != Tutorial::TutorialState::MOVE || !timeRuns()) return;
        tutorial->setMessage(tutorial->jumpMessage, Tutorial::TutorialState::JUMP, 2.0f);
        manager->canMove = true;
    }
    playerScript->MoveRight();
}

void VirtualControllerManager::Shoot() {
    if (!playerScript || !shootingScript || !manager) return;
    if (manager->canShoot) {
        shootingScript->shoot();
    } else if (tutorial && tutorial->currentState == Tutorial::TutorialState::SHOOT) {
        shootingScript->shoot();
        manager->canShoot = true;
    }
    playerScript->keepShooting = true;
}

void VirtualControllerManager::SetJump() {
    if (!manager || !manager->isGamePlaying || !findPlayer()) return;
    if (manager->canJump) {
        playerScript->DoJump();
    } else if (tutorial && tutorial->currentState == Tutorial::TutorialState::JUMP && timeRuns()) {
        tutorial->setMessage(tutorial->capsuleMessage, Tutorial::TutorialState::CAPSULE, 2.0f);
        playerScript->DoJump();
        manager->canJump = true;
        manager->isWeaponWaitingPickup = true;
    }
}

} // namespace hivebreak
