/*
 * Sets the frame pacing and prepares the stored options at creation, leaving options that are
 * already stored unchanged.
 */
#include "progress/LoadPreviousSettings.h"

#include "engine/Engine.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(LoadPreviousSettings);

void LoadPreviousSettings::onCreate() {
    engine::Time& time = engine::Engine::instance().time();
    time.setTargetFrameRate(30);
    time.setVSyncCount(0);
    Settings::LoadSettings();
}

} // namespace hivebreak
