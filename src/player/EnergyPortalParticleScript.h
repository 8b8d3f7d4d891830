#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace hivebreak {

// An energy particle that shows up scattered around its spot and flies back into it.
class EnergyPortalParticleScript : public engine::Component {
public:
    engine::Vec3 destinationPosition{};
    float speed = 4.0f; // blend rate per second

    static void describe(engine::ClassBuilder<EnergyPortalParticleScript>& c);
    void onEnable() override;
    void onFrame() override;
};

} // namespace hivebreak
