/*
 * Switches its object off once, at creation, when the platform is mobile; elsewhere it does
 * nothing.
 */
#include "menus/DesktopOnly.h"

#include "engine/SceneObject.h"
#include "services/RunningPlatform.h"

namespace hivebreak {

HB_COMPONENT(DesktopOnly);

void DesktopOnly::describe(engine::ClassBuilder<DesktopOnly>&) {}

void DesktopOnly::onCreate() {
    if (RunningPlatform::isMobile()) object().setActive(false);
}

} // namespace hivebreak
