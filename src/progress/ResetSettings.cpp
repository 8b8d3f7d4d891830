/*
 * Empties the preference store on demand, which takes options, unlocks and the deployments count
 * with it.
 */
#include "progress/ResetSettings.h"

#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(ResetSettings);

void ResetSettings::describe(engine::ClassBuilder<ResetSettings>& c) { c.method("resetAll", &ResetSettings::resetAll); }

void ResetSettings::resetAll() { platform::PreferenceStore::instance().deleteAll(); }

} // namespace hivebreak
