#pragma once
#include "enemies/FlyerScript.h"

namespace hivebreak {

// The bouncing flyer: crosses the arena on the diagonal at `runSpeed` on each axis and
// bounces off floors, ceilings and walls. It never falls.
class BasicFlyingScript : public FlyerScript {
public:
    static void describe(engine::ClassBuilder<BasicFlyingScript>& c);
    void onFrame() override;
};

} // namespace hivebreak
