#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// A continuous particle stream: one pooled particle every frame, scattered a little.
class ParticleScript : public engine::Component {
public:
    engine::AssetRef<engine::Template> particles;

    static void describe(engine::ClassBuilder<ParticleScript>& c);
    void onCreate() override;
    void onFrame() override;
    void SpawnParticle();
};

} // namespace hivebreak
