#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace hivebreak {

// Shakes the main camera with this component's own values, unless screen shake is off.
class ScreenShake : public engine::Component {
public:
    float intensity = 1.0f;   // starting strength, world units
    float degradation = 0.95f; // how fast the shake dies down
    engine::Vec2 direction{1.0f, 0.0f}; // axis of the shake

    static void describe(engine::ClassBuilder<ScreenShake>& c);
    // One shake with (intensity, degradation, direction); nothing when the option is off.
    void setCameraShake();
};

} // namespace hivebreak
