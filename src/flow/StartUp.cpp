/*
 * Loads and instantiates the start-up templates one at a time in array order, returning at the
 * first that fails, so later ones are not created.
 */
#include "flow/StartUp.h"

#include "engine/Engine.h"
#include "engine/Template.h"

namespace hivebreak {

engine::Status<std::string> StartUp::prepare() {
    engine::Engine& e = engine::Engine::instance();
    for (std::string_view path : templates) {
        auto loaded = e.resources().load<engine::Template>(std::string(path));
        if (!loaded) return "the start-up cannot be made: " + loaded.error().describe();
        e.instantiate(*loaded.value(), {}, {});
    }
    return {};
}

} // namespace hivebreak
