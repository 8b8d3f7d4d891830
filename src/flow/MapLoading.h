#pragma once
#include <memory>
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Result.h"

namespace engine {
class Template;
}

namespace hivebreak {

// In the mission scene: builds the level the chooser carries ("Prefabs/Levels/" + its name)
// when the scene starts. A level that does not load is logged, noted on the chooser for the
// menu to tell the player, and the game goes back to the main menu instead of an empty arena.
class MapLoading : public engine::Component {
public:
    engine::ObjectRef level; // the level built (empty when none could be)

    static void describe(engine::ClassBuilder<MapLoading>& c);
    // The asset path of a level name; empty, with the reason in `why`, for a name that could
    // leave the levels folder.
    static std::string levelPath(const std::string& levelName, std::string& why);
    // The template of a level name, loaded now or from the cache; the loader's error (or the
    // refusal of a name that could leave the levels folder) names the file and the reason.
    static engine::Result<std::shared_ptr<engine::Template>> loadLevel(const std::string& levelName);
    // True when the level's file is there (a mission of a later world may be planned before
    // it is built); nothing is loaded.
    static bool isBuilt(const std::string& levelName);

    void onCreate() override;
};

} // namespace hivebreak
