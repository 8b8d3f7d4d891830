#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace app {

// Starts a mission without the menus: sets the level chooser (making one if the scene has
// none) and loads the mission scene. Also a component for the scenes that stand in for menus
// not built yet: at its first frame it starts `level`.
class MissionLauncher : public engine::Component {
public:
    std::string level = "Mayan/00";

    static void describe(engine::ClassBuilder<MissionLauncher>& c);
    void onStart() override;

    // False (with a log error) if the level chooser cannot be made.
    static bool start(const std::string& level);
};

} // namespace app
