#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The level chooser on the persistent object tagged "LevelChooser": carries the chosen
// level's name into the mission scene.
class LevelSelectionScript : public engine::Component {
public:
    std::string levelName; // "Mayan/00" and so on

    static void describe(engine::ClassBuilder<LevelSelectionScript>& c);
    // The registered chooser, or a live one found and registered; nullptr if none exists.
    static LevelSelectionScript* instance();
    // levelName = name, then load the mission scene.
    void setLevelWithoutDescription(const std::string& name);
    // Load the mission scene again with the same level.
    void setSameLevel();
};

} // namespace hivebreak
