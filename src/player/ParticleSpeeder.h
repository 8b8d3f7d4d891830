#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace hivebreak {

// A drifting particle: goes up, down or stays, speeding up as it goes.
class ParticleSpeeder : public engine::Component {
public:
    float randomValue = 0.0f; // -1, 0 or 1
    engine::Vec3 speed{};     // units per frame

    static void describe(engine::ClassBuilder<ParticleSpeeder>& c);
    void onEnable() override;
    void onFrame() override;
};

} // namespace hivebreak
