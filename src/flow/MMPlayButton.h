#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Main-menu buttons' way on: to the world carousel or back to the main menu, through the
// loading overlay. Leaves the time scale alone.
class MMPlayButton : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MMPlayButton>& c);
    // Loads SectorSelection in the background and hands the load to the overlay.
    void goToGameScene();
    // Loads MainMenu in the background and hands the load to the overlay.
    void goToMain();
};

} // namespace hivebreak
