/*
 * Guards the engine's scene loading with a check of the index: both loaders ask exists() first,
 * and a failed check logs one error and returns before the engine is touched.
 */
#include "flow/Scenes.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hivebreak {

namespace {
void reportMissing(int index) {
    engine::Log::error("Scene " + std::to_string(index) + " is not in the scene table; staying in this scene");
}
} // namespace

// Valid indices run from 0 to size - 1: with a table of 3 scenes, 2 passes and 3 fails.
bool Scenes::exists(int index) {
    if (!engine::Engine::exists()) return false;
    const auto& table = engine::Engine::instance().scenes().table();
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

std::shared_ptr<engine::SceneLoadOperation> Scenes::loadAsync(int index) {
    if (!exists(index)) {
        reportMissing(index);
        return nullptr;
    }
    return engine::Engine::instance().scenes().loadSceneAsync(index);
}

void Scenes::load(int index) {
    if (!exists(index)) {
        reportMissing(index);
        return;
    }
    engine::Engine::instance().scenes().loadScene(index);
}

} // namespace hivebreak
