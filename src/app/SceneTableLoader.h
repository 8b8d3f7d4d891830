#pragma once
#include <vector>

#include "engine/Resources.h"
#include "engine/Result.h"
#include "engine/SceneManager.h"

namespace app {

// Reads the scene table "Scenes/SceneTable.json": {"scenes": [{"name": ..., "path": ...}]}.
class SceneTableLoader {
public:
    static engine::Result<std::vector<engine::SceneEntry>> load(engine::Resources& resources);
};

} // namespace app
