#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// In the mission scene: builds the level the chooser carries ("Prefabs/Levels/" + its name)
// when the scene starts. A bad or missing level is logged and the scene stays empty.
class MapLoading : public engine::Component {
public:
    engine::ObjectRef level; // the level built (empty when none could be)

    static void describe(engine::ClassBuilder<MapLoading>& c);
    // The asset path of a level name; empty, with the reason in `why`, for a name that could
    // leave the levels folder.
    static std::string levelPath(const std::string& levelName, std::string& why);

    void onCreate() override;
};

} // namespace hivebreak
