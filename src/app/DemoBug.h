#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace app {

// A stand-in insect for the engine demo: paces left and right across the arena floor.
class DemoBug : public engine::Component {
public:
    float speed = 40.0f;      // world units per second
    float halfWidth = 120.0f; // turns around this far from the arena's centre
    int direction = 1;        // +1 heading left (negative x), -1 heading right

    static void describe(engine::ClassBuilder<DemoBug>& c);
    void onEnable() override;
    void onFrame() override;
    // Turns around at once (bound by name for the demo's director).
    void turn();

    int turns = 0;
};

} // namespace app
