#include "flow/LevelSelectionScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/LoadingScreen.h"
#include "flow/SceneSingleton.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(LevelSelectionScript);

void LevelSelectionScript::describe(engine::ClassBuilder<LevelSelectionScript>& c) {
    c.field("levelName", &LevelSelectionScript::levelName);
    c.method("setSameLevel", &LevelSelectionScript::setSameLevel)
        .method("setLevelWithoutDescription", &LevelSelectionScript::setLevelWithoutDescription)
        .method("loadScene", &LevelSelectionScript::loadScene);
}

LevelSelectionScript* LevelSelectionScript::instance() { return SceneSingleton<LevelSelectionScript>::find(); }

void LevelSelectionScript::onCreate() { SceneSingleton<LevelSelectionScript>::claim(*this); }

void LevelSelectionScript::onEnable() {
    // A copy that is giving way never listens.
    if (SceneSingleton<LevelSelectionScript>::registered() != this) return;
    sceneLoaded_ = engine::Engine::instance().scenes().sceneLoaded.subscribe(
        [this](engine::Scene& scene) { levelLoaded(scene); });
}

void LevelSelectionScript::onDisable() { sceneLoaded_.reset(); }

void LevelSelectionScript::levelLoaded(engine::Scene& scene) {
    engine::Log::chatter("Loading level selectiion script!"); // every scene change
    const int index = scene.buildIndex();
    const bool isWorldSelection = index == Scenes::MayanSelection || index == Scenes::DesertSelection ||
                                  index == Scenes::SkycraperSelection || index == Scenes::SpaceSelection;
    if (!isWorldSelection) return;
    // The mission lists re-bind their brief panel here once they exist.
}

void LevelSelectionScript::setLevelWithoutDescription(const std::string& name) {
    levelName = name;
    loadScene(Scenes::GameScene);
}

void LevelSelectionScript::setSameLevel() { loadScene(Scenes::GameScene); }

void LevelSelectionScript::loadScene(int scene) {
    auto op = Scenes::loadAsync(scene);
    if (!op) return;
    asyncOperation = op;
    if (LoadingScreen* overlay = LoadingScreen::instance()) overlay->waitForLevelLoading(op);
}

} // namespace hivebreak
