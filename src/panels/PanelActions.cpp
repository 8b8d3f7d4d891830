/*
 * Gives the mission panels shared helpers for the fade, the selected control, scene loading and
 * the time scale. They keep no state of their own: the engine objects are looked up at each call,
 * and a missing fade element or group makes the call do nothing.
 */
#include "panels/PanelActions.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "flow/LoadingScreen.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"

namespace hivebreak::panels {

void setFadeAlpha(float alpha) {
    engine::SceneObject* fade = engine::Engine::instance().findWithTag(tags::FadeElement);
    if (!fade) return;
    const engine::Rgba black{0.0f, 0.0f, 0.0f, alpha};
    // The fade is an interface picture over the whole screen; a sprite also works.
    if (auto* g = fade->getComponent<engine::ui::Graphic>()) g->color = black;
    else if (auto* s = fade->getComponent<engine::render::Sprite>()) s->color = black;
}

void showAndSelectFirst(engine::SceneObject* group) {
    if (!group) return;
    group->setActive(true);
    // An empty group is still shown, but the selection stays as it was.
    if (auto* events = engine::ui::EventSystem::current(); events && group->childCount() > 0)
        events->setSelected(group->child(0));
}

void loadScene(int sceneIndex) {
    auto status = engine::Engine::instance().scenes().loadScene(sceneIndex);
    // The failure is logged and not returned, so a caller cannot tell that the load was refused.
    if (!status.ok()) engine::Log::error("cannot load scene " + std::to_string(sceneIndex));
}

void loadSceneBehindOverlay(int sceneIndex) { LoadingScreen::loadScene(sceneIndex); }

void resumeTime() { engine::Engine::instance().time().setTimeScale(1.0f); }

} // namespace hivebreak::panels
