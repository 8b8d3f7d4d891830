#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Turns its object (the planet of the space backdrop) about its vertical axis, a degree a second.
class EarthRotation : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 1.0f;

    static void describe(engine::ClassBuilder<EarthRotation>& c);
    void onFrame() override;
};

} // namespace hivebreak
