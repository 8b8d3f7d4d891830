#pragma once
#include "enemies/FloorProbeWalker.h"

namespace hivebreak {

// The worm: crawls slowly and leaps forward off the end of a platform.
class WormScript : public FloorProbeWalker {
public:
    float jumpHeight = 0.5f;

    static void describe(engine::ClassBuilder<WormScript>& c);
    void onFrame() override;
    void onLateFrame() override;

protected:
    void noFloorAhead() override;
};

} // namespace hivebreak
