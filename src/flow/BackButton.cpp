/*
 * Sends a button press on to another scene. The Target methods and Credits only store a scene, so
 * they must run before goBackToScene, which loads the stored one. goToSelection ignores that value
 * and works out its scene from the running mission's ChallengeManager. Both reset the time scale
 * before asking LoadingScreen.
 */
#include "flow/BackButton.h"

#include <array>
#include <utility>

#include "engine/Engine.h"
#include "flow/LoadingScreen.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(BackButton);

void BackButton::describe(engine::ClassBuilder<BackButton>& c) {
    c.field("targetScene", &BackButton::targetScene);
    c.method("goBackToScene", &BackButton::goBackToScene)
        .method("goToSelection", &BackButton::goToSelection)
        .method("saveSettings", &BackButton::saveSettings)
        .method("TargetMayan", &BackButton::TargetMayan)
        .method("TargetDesert", &BackButton::TargetDesert)
        .method("TargetCity", &BackButton::TargetCity)
        .method("TargetSpace", &BackButton::TargetSpace)
        .method("Credits", &BackButton::Credits);
}

std::vector<int> BackButton::worldSelectionScenes(std::string_view displayName) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kWorlds{{
        {"Jungle", Scenes::MayanSelection}, {"Desert", Scenes::DesertSelection},
        {"City", Scenes::SkycraperSelection}, {"Space", Scenes::SpaceSelection}}};
    std::vector<int> scenes;
    // The match is case-sensitive and may sit anywhere in the name: "Desert 3" gives one scene,
    // DesertSelection, while "desert 3" gives an empty list, so goToSelection then loads nothing.
    for (const auto& [word, scene] : kWorlds)
        if (displayName.find(word) != std::string_view::npos) scenes.push_back(scene);
    return scenes;
}

void BackButton::goBackToScene() {
    engine::Engine::instance().time().setTimeScale(1.0f);
    LoadingScreen::loadScene(static_cast<int>(targetScene));
}

void BackButton::goToSelection() {
    engine::Engine& e = engine::Engine::instance();
    e.time().setTimeScale(1.0f);
    engine::SceneObject* map = e.findWithTag(tags::Map);
    const ChallengeManager* manager = map ? map->getComponent<ChallengeManager>() : nullptr;
    // With no map object or manager the button stays in the scene, though the time scale is
    // already back at 1.
    if (!manager) return;
    // Endless is settled first, so the display name plays no part in it.
    if (manager->selectedMode == mission::LevelMode::Endless) {
        LoadingScreen::loadScene(Scenes::MainMenu);
        return;
    }
    if (engine::SceneObject* test = e.find("TestChooser")) e.removeLater(*test, 0.0f);
    for (int scene : worldSelectionScenes(manager->displayName)) LoadingScreen::loadScene(scene);
}

void BackButton::saveSettings() { Settings::SaveSettings(); }

} // namespace hivebreak
