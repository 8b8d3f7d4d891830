#include "flow/LoadingScreen.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "flow/SceneSingleton.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(LoadingScreen);

void LoadingScreen::describe(engine::ClassBuilder<LoadingScreen>& c) { c.field("anim", &LoadingScreen::anim); }

LoadingScreen* LoadingScreen::instance() { return SceneSingleton<LoadingScreen>::find(); }

void LoadingScreen::onCreate() {
    if (!SceneSingleton<LoadingScreen>::claim(*this)) return;
    setShown(false);
    if (anim) anim->play("Loading");
}

void LoadingScreen::waitForLevelLoading(std::shared_ptr<engine::SceneLoadOperation> op) {
    if (!op) return;
    // Only the oldest load may come in: one left held would keep every later one out.
    if (currentLoading && currentLoading != op && !currentLoading->isDone()) currentLoading->setAllowSceneActivation(true);
    currentLoading = op;
    op->setAllowSceneActivation(false);
    setShown(true);
    stopAllSequences();
    startSequence(Loading(std::move(op)));
}

engine::Sequence LoadingScreen::Loading(std::shared_ptr<engine::SceneLoadOperation> op) {
    while (std::fabs(op->progress() - 0.9f) > 1e-4f) {
        // A load that failed never reaches 0.9: uncover the scene we stay in.
        if (op->isDone()) {
            setShown(false);
            co_return;
        }
        co_await engine::nextFrame();
    }
    // Unscaled: leaving a paused mission must not leave the overlay waiting forever.
    co_await engine::waitUnscaled(0.5f);
    op->setAllowSceneActivation(true);
    co_await engine::waitUnscaled(1.0f);
    setShown(false);
}

std::shared_ptr<engine::SceneLoadOperation> LoadingScreen::loadScene(int index) {
    LoadingScreen* overlay = instance();
    // A second press while the overlay waits for a scene (a click and a key in one frame)
    // changes nothing; once that scene is let in, the new scene may ask for the next one.
    if (overlay && overlay->isHoldingLoad()) return nullptr;
    auto op = Scenes::loadAsync(index);
    if (!op) return nullptr;
    if (overlay) overlay->waitForLevelLoading(op);
    return op;
}

bool LoadingScreen::isHoldingLoad() const {
    return currentLoading && !currentLoading->isDone() && !currentLoading->allowSceneActivation();
}

bool LoadingScreen::isShowing() const {
    auto* group = getComponent<engine::ui::CanvasGroup>();
    return group && group->alpha > 0.0f;
}

void LoadingScreen::setShown(bool shown) {
    if (auto* group = getComponent<engine::ui::CanvasGroup>()) {
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = shown;
    }
}

} // namespace hivebreak
