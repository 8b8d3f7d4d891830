/*
 * Compares the running platform with the field once, at start, and never switches the object back
 * on itself.
 */
#include "services/PlatformChecker.h"

#include "engine/SceneObject.h"

namespace hivebreak {

HB_COMPONENT(PlatformChecker);

void PlatformChecker::describe(engine::ClassBuilder<PlatformChecker>& c) { c.field("platform", &PlatformChecker::platform); }

void PlatformChecker::onStart() {
    if (RunningPlatform::current() != platform) object().setActive(false);
}

} // namespace hivebreak
