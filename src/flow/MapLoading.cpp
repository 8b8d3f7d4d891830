#include "flow/MapLoading.h"

#include <filesystem>
#include <system_error>

#include "daily/DailySeed.h"
#include "engine/AssetPath.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "engine/Template.h"
#include "flow/LevelSelectionScript.h"
#include "flow/Scenes.h"
#include "mission/ChallengeManager.h"
#include "mission/Tags.h"

namespace hivebreak {

HB_COMPONENT(MapLoading);

void MapLoading::describe(engine::ClassBuilder<MapLoading>&) {}

std::string MapLoading::levelPath(const std::string& levelName, std::string& why) {
    // The name is checked on its own: "Prefabs/Levels/" + "../Menus/X" is a safe asset path
    // but not a level.
    why = engine::AssetPath::problem(levelName);
    if (!why.empty()) return {};
    return "Prefabs/Levels/" + levelName;
}

engine::Result<std::shared_ptr<engine::Template>> MapLoading::loadLevel(const std::string& levelName) {
    std::string why;
    const std::string path = levelPath(levelName, why);
    if (path.empty())
        return engine::LoadError{"Prefabs/Levels", "", "refused level name " + engine::quote(levelName) + ": " + why};
    return engine::Engine::instance().resources().load<engine::Template>(path);
}

bool MapLoading::isBuilt(const std::string& levelName) {
    std::string why;
    const std::string path = levelPath(levelName, why);
    if (path.empty()) return false;
    auto file = engine::Engine::instance().resources().fileFor(path, ".json");
    std::error_code ec;
    return file.ok() && std::filesystem::is_regular_file(file.value(), ec);
}

void MapLoading::onCreate() {
    engine::Engine& engine = engine::Engine::instance();
    // The chooser that came through the scene change, not the copy this scene brought along
    // (that one gives way at its creation).
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!chooser)
        if (engine::SceneObject* holder = engine.findWithTag(tags::LevelChooser))
            chooser = holder->getComponent<LevelSelectionScript>();
    if (!chooser) {
        engine::Log::error("No level chooser in this scene: no level to build");
        return;
    }
    auto loaded = loadLevel(chooser->levelName);
    if (!loaded) {
        engine::Log::error("Level " + engine::quote(chooser->levelName) + " did not load: " + loaded.error().describe());
        // No empty arena: the menu tells the player, and they choose again.
        chooser->levelNotLoaded = chooser->levelName;
        chooser->loadScene(Scenes::MainMenu);
        return;
    }
    // A daily run is the same for every player: its randomness starts from the day and world.
    if (!chooser->dailyDate.empty())
        engine.random().seed(daily::DailySeed::seed(chooser->dailyDate, daily::DailySeed::worldOf(chooser->levelName)));
    engine::SceneObject& copy = engine.instantiate(*loaded.value());
    std::string name = copy.name();
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    copy.setName(name);
    if (auto* manager = copy.getComponent<ChallengeManager>()) manager->isPractice = chooser->practice;
    level = &copy;
}

} // namespace hivebreak
