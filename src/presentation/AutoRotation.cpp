/*
 * Allows both landscape sides at start, then hands the choice between them to automatic
 * orientation.
 */
#include "presentation/AutoRotation.h"

#include "engine/render/Screen.h"

namespace hivebreak {

HB_COMPONENT(AutoRotation);

void AutoRotation::describe(engine::ClassBuilder<AutoRotation>&) {}

void AutoRotation::onStart() {
    using engine::render::ScreenOrientation;
    engine::render::Screen& screen = engine::render::Screen::instance();
    // Only the landscape sides are set here; the portrait settings stay as they were.
    screen.setAutorotateTo(ScreenOrientation::LandscapeLeft, true);
    screen.setAutorotateTo(ScreenOrientation::LandscapeRight, true);
    screen.setOrientation(ScreenOrientation::AutoRotation);
}

} // namespace hivebreak
