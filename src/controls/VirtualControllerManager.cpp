/*
 * Drives the player from on-screen run, jump and shoot buttons and decides where and whether those
 * buttons show. SetMoveLeft, SetMoveRight and SetShoot record held flags, which onFrame turns into
 * player calls while the mission plays and time runs; SetJump acts at once. placeButtons measures
 * the space around the arena and sets inMargin_, which setShown reads to pick the panel's opacity,
 * so placement has to come before showing. Finger, key or pad input switches the panel on or off.
 * In a tutorial the first accepted press of a kind unlocks that ability through the manager.
 */
#include "controls/VirtualControllerManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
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
// The buttons' size, the space between two and from the screen's edge, in reference pixels.
constexpr float kButtonSize = 56.0f;
constexpr float kButtonGap = 8.0f;
constexpr float kButtonEdge = 12.0f;
// Buttons over the arena: the walkers under them stay in sight.
constexpr float kOverArenaAlpha = 0.45f;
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
    // An already configured shootingScript is kept. The class needs its namespace here because
    // plain Shoot would name this class's own method.
    if (!shootingScript) shootingScript = player->getComponentInChildren<hivebreak::Shoot>(true);
    return static_cast<bool>(playerScript);
}

bool VirtualControllerManager::timeRuns() const { return engine::Engine::instance().time().timeScale() > 0.0f; }

void VirtualControllerManager::setButtonAlpha(const char* path, float alpha) {
    // A missing button or graphic is skipped. The tint is reset to white, so only alpha tells a
    // dimmed button from an active one.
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
    // Shown from the start only where a finger has been seen: a mouse plays with the keys.
    shown_ = engine::input::Input::instance().touchScreenUsed();
    // setShown picks the opacity from inMargin_, so the buttons are placed first; showForDevice
    // then lets input already present this frame override the starting choice.
    placeButtons();
    setShown(shown_);
    showForDevice();
}

bool VirtualControllerManager::arenaOnScreen(engine::Rect& out) const {
    const ChallengeManager* m = manager.get();
    const TileMap* map = m ? m->map : nullptr;
    const engine::render::Camera* camera = engine::render::Camera::main();
    if (!map || !camera) return false;
    // The map's size in tiles (taken from its arena when it was built).
    const engine::Vec3 a = camera->worldToScreen(map->toWorld({0.0f, 0.0f}));
    const engine::Vec3 b =
        camera->worldToScreen(map->toWorld({static_cast<float>(map->Columns), static_cast<float>(map->Rows)}));
    // Which projected corner is lower or further left depends on the camera and the map's axes, so
    // min and fabs give a rectangle with non-negative size either way.
    out = engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    return true;
}

void VirtualControllerManager::placeButtons() {
    engine::SceneObject* panel = object().find("Panel");
    auto* panelRect = panel ? panel->getComponent<engine::ui::RectTransform>() : nullptr;
    engine::Rect arena;
    if (!panelRect || !arenaOnScreen(arena)) return;
    const engine::Rect screen = panelRect->screenRect();
    const float below = arena.y - screen.y;
    // The narrower side margin counts, because each side gets a column: margins of 60 and 100 give
    // 60, which is below the 72 a column needs.
    const float beside = std::min(arena.x - screen.x, screen.xMax() - arena.xMax());
    // Run buttons from the left edge, jump and fire from the right, as (x, y) from their corner.
    struct Place { const char* path; float x, y; };
    auto put = [&](const Place& p) {
        if (engine::SceneObject* b = object().find(p.path))
            if (auto* r = b->getComponent<engine::ui::RectTransform>()) r->anchoredPosition = {p.x, p.y};
    };
    inMargin_ = true;
    // A row needs 56 + 2 * 8 = 72 of height below the arena. With 80 there, y is (80 - 56) * 0.5 =
    // 12, which leaves equal space under and over the buttons.
    if (below >= kButtonSize + 2 * kButtonGap) {
        const float y = (below - kButtonSize) * 0.5f;
        for (const Place& p : {Place{kLeft, kButtonEdge, y}, Place{kRight, kButtonEdge + kButtonSize + kButtonGap, y},
                               Place{kShoot, -(kButtonEdge + kButtonSize + kButtonGap), y}, Place{kJump, -kButtonEdge, y}})
            put(p);
    } else if (beside >= kButtonSize + 2 * kButtonGap) {
        // A column in each side margin: the upper button of each pair above the lower one.
        const float x = (beside - kButtonSize) * 0.5f;
        const float upper = kButtonEdge + kButtonSize + kButtonGap;
        for (const Place& p : {Place{kLeft, x, upper}, Place{kRight, x, kButtonEdge}, Place{kShoot, -x, upper},
                               Place{kJump, -x, kButtonEdge}})
            put(p);
    } else {
        // No margin: over the floor corners, where the walkers come in, so they must show through.
        inMargin_ = false;
        for (const Place& p : {Place{kLeft, kButtonEdge, kButtonEdge}, Place{kRight, kButtonEdge + kButtonSize + kButtonGap, kButtonEdge},
                               Place{kShoot, -(kButtonEdge + kButtonSize + kButtonGap), kButtonEdge},
                               Place{kJump, -kButtonEdge, kButtonEdge}})
            put(p);
    }
}

void VirtualControllerManager::showForDevice() {
    const engine::input::Input& input = engine::input::Input::instance();
    // A finger, not the mouse (whose button also stands in as a touch on desktop).
    bool fingerUsed = false;
    // Only a touch that begins or moves counts as fresh finger use, so a finger resting still does
    // not keep the panel up against a key press.
    for (const engine::input::Touch& t : input.touches())
        fingerUsed = fingerUsed || (t.id != engine::input::kMouseTouchId && (t.phase == engine::input::TouchPhase::Began ||
                                                                           t.phase == engine::input::TouchPhase::Moved));
    // With no new input the current state stays. A finger wins over keys and pad in the same
    // frame, since those are only looked at when no finger was used.
    bool show = shown_;
    if (fingerUsed) {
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
        if (auto* group = panel->getComponent<engine::ui::CanvasGroup>())
            group->alpha = show ? (inMargin_ ? 1.0f : kOverArenaAlpha) : 0.0f;
}

// A press on a hidden button counts only from a finger: a mouse click there is no run.
bool VirtualControllerManager::pressCounts() const {
    if (shown_) return true;
    for (const engine::input::Touch& t : engine::input::Input::instance().touches())
        if (t.id != engine::input::kMouseTouchId && t.phase == engine::input::TouchPhase::Began) return true;
    return false;
}

void VirtualControllerManager::onFrame() {
    // The camera or the screen may change under the buttons.
    if (shown_) {
        // showForDevice calls setShown only when visibility flips, so a move between margin and
        // arena has to refresh the opacity here.
        const bool wasInMargin = inMargin_;
        placeButtons();
        if (inMargin_ != wasInMargin) setShown(true);
    }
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
    // Each of these tutorial steps brings its own buttons from 0.2 to full opacity. They are not
    // dimmed again when the state moves on.
    switch (tutorial->currentState) {
    case Tutorial::TutorialState::MOVE: setButtonAlpha(kLeft, 1.0f); setButtonAlpha(kRight, 1.0f); break;
    case Tutorial::TutorialState::JUMP: setButtonAlpha(kJump, 1.0f); break;
    case Tutorial::TutorialState::SHOOT: setButtonAlpha(kShoot, 1.0f); break;
    default: break;
    }
}

// A release always clears the flag, while a press is judged once, here; after that the flag holds
// until the next call, whatever the panel shows.
void VirtualControllerManager::SetMoveLeft(bool val) { left = val && pressCounts(); }
void VirtualControllerManager::SetMoveRight(bool val) { right = val && pressCounts(); }

void VirtualControllerManager::SetShoot(bool val) {
    shoot = val && pressCounts();
    // Shoot() sets keepShooting again while the button is held, so the release has to clear it.
    if (!val && shootingScript && playerScript) playerScript->keepShooting = false;
}

void VirtualControllerManager::MoveLeft() {
    if (!playerScript || !manager) return;
    // While movement is locked, only the tutorial's MOVE state with time running lets a press
    // through. That press moves the tutorial on to JUMP, sets canMove and still runs the player,
    // so later presses skip this block.
    if (!manager->canMove) {
        if (!tutorial || tutorial->currentState != Tutorial::TutorialState::MOVE || !timeRuns()) return;
        tutorial->setMessage(tutorial->jumpMessage, Tutorial::TutorialState::JUMP, 2.0f);
        manager->canMove = true;
    }
    playerScript->MoveLeft();
}

void VirtualControllerManager::MoveRight() {
    if (!playerScript || !manager) return;
    // Same unlocking as in MoveLeft: whichever direction is pressed first opens both, since
    // canMove is shared.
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
    // Jump has no held flag and runs straight from the button, outside onFrame, so it repeats the
    // mission check and looks for the player itself.
    if (!manager || !manager->isGamePlaying || !pressCounts() || !findPlayer()) return;
    if (manager->canJump) {
        playerScript->DoJump();
    } else if (tutorial && tutorial->currentState == Tutorial::TutorialState::JUMP && timeRuns()) {
        tutorial->setMessage(tutorial->capsuleMessage, Tutorial::TutorialState::CAPSULE, 2.0f);
        playerScript->DoJump();
        // The unlocking jump also flags a weapon pickup as awaited, in step with the tutorial's
        // move to CAPSULE.
        manager->canJump = true;
        manager->isWeaponWaitingPickup = true;
    }
}

} // namespace hivebreak
