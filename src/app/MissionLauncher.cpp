#include "app/MissionLauncher.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "flow/LevelSelectionScript.h"

namespace app {

HB_COMPONENT(MissionLauncher);

void MissionLauncher::describe(engine::ClassBuilder<MissionLauncher>& c) { c.field("level", &MissionLauncher::level); }

void MissionLauncher::onStart() { start(level); }

bool MissionLauncher::start(const std::string& level) {
    using hivebreak::LevelSelectionScript;
    engine::Engine& e = engine::Engine::instance();
    LevelSelectionScript* chooser = LevelSelectionScript::instance();
    if (!chooser) {
        auto made = e.resources().load<engine::Template>("Prefabs/Mission/LevelChooser");
        if (!made) {
            engine::Log::error("cannot start the mission " + level + ": " + made.error().describe());
            return false;
        }
        chooser = e.instantiate(*made.value(), {}, {}).getComponent<LevelSelectionScript>();
        if (!chooser) {
            engine::Log::error("cannot start the mission " + level + ": Prefabs/Mission/LevelChooser has no LevelSelectionScript");
            return false;
        }
    }
    chooser->setLevelWithoutDescription(level);
    return true;
}

} // namespace app
