#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rgba.h"

namespace hivebreak {

// The ring a roaring boss sends out: grows by a constant factor per second, optionally turns
// toward a colour, and is gone once it is wide enough.
class BlastRadiusAttack : public engine::Component {
public:
    float newRadiusSize = 10.0f; // removed once the horizontal scale reaches this
    float scaleSpeed = 1.0f;     // growth per second, as a share of the current scale
    bool shouldBecomeRed = false;
    engine::Rgba color = engine::Rgba(1.0f, 0.0f, 0.0f, 1.0f);

    static void describe(engine::ClassBuilder<BlastRadiusAttack>& c);
    void onFrame() override;
};

} // namespace hivebreak
