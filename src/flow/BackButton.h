#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A menu's back (or forward) control: leaves for targetScene behind the loading overlay.
class BackButton : public engine::Component {
public:
    int targetScene = 1; // a build index of the scene table (the main menu by default)

    static void describe(engine::ClassBuilder<BackButton>& c);
    // Time scale 1, then load targetScene in the background behind the overlay.
    void goBackToScene();
};

} // namespace hivebreak
