/*
 * Sets the target frame rate and switches vertical sync off once, at creation; later changes to
 * frameRate are not applied.
 */
#include "presentation/FPSConfig.h"

#include "engine/Engine.h"

namespace hivebreak {

HB_COMPONENT(FPSConfig);

void FPSConfig::describe(engine::ClassBuilder<FPSConfig>& c) { c.field("frameRate", &FPSConfig::frameRate); }

void FPSConfig::onCreate() {
    engine::Time& time = engine::Engine::instance().time();
    time.setTargetFrameRate(frameRate);
    time.setVSyncCount(0);
}

} // namespace hivebreak
