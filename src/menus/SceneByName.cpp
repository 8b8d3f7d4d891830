/*
 * Gives scene bindings a loadNow method that turns a scene name into its index in the engine's
 * scene table and passes that index to Scenes::load, returning before the load when the lookup
 * finds nothing.
 */
#include "menus/SceneByName.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "flow/Scenes.h"

namespace hivebreak {

HB_COMPONENT(SceneByName);

void SceneByName::describe(engine::ClassBuilder<SceneByName>& c) { c.method("loadNow", &SceneByName::loadNow); }

void SceneByName::loadNow(const std::string& name) {
    auto index = engine::Engine::instance().scenes().indexOf(name);
    if (!index) {
        engine::Log::error("No scene named " + engine::quote(name) + " in the scene table; staying in this scene");
        return;
    }
    Scenes::load(*index);
}

} // namespace hivebreak
