#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// On main-menu buttons: the way to the world carousel and back to the main menu, both behind
// the loading overlay. Leaves the time scale alone.
class MMPlayButton : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MMPlayButton>& c);
    // Loads the world carousel (SectorSelection).
    void goToGameScene();
    // Loads the main menu.
    void goToMain();
};

} // namespace hivebreak
