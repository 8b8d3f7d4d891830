/*
 * Looks the offer up among the running engine's systems, null without an engine.
 */
#include "panels/ReplayOffer.h"

#include "engine/Engine.h"

namespace hivebreak {

ReplayOffer* ReplayOffer::find() {
    return engine::Engine::exists() ? engine::Engine::instance().system<ReplayOffer>() : nullptr;
}

} // namespace hivebreak
