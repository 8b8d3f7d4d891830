/*
 * Instantiates the backdrop template on every enable and keeps no handle to the copy; an empty
 * reference does nothing, not even log.
 */
#include "presentation/BackgroundLoader.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace hivebreak {

HB_COMPONENT(BackgroundLoader);

void BackgroundLoader::describe(engine::ClassBuilder<BackgroundLoader>& c) {
    c.field("backgroundComponent", &BackgroundLoader::backgroundComponent);
}

void BackgroundLoader::onEnable() {
    const engine::Template* t = backgroundComponent.get();
    if (!t) return;
    engine::Engine::instance().instantiate(*t);
    engine::Log::message("loadded bg");
}

} // namespace hivebreak
