#pragma once
#include "enemies/FloorProbeWalker.h"

namespace hivebreak {

// The red worm: never falls off; it turns back at the end of a platform.
class RedWormScript : public FloorProbeWalker {
public:
    float damping = 1.0f; // how fast it eases to its speed, as a multiple of the frame time

    static void describe(engine::ClassBuilder<RedWormScript>& c);
    void onFrame() override;

protected:
    void noFloorAhead() override;
};

} // namespace hivebreak
