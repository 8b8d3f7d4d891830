#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// The character's death burst: a flash and eight particles flying out in a star.
class MegamanParticles : public engine::Component {
public:
    engine::AssetRef<engine::Template> particleType;    // one burst particle (ParticleDeathScript)
    engine::AssetRef<engine::Template> initialParticle; // the flash at the centre

    static void describe(engine::ClassBuilder<MegamanParticles>& c);
    void GenerateParticles();
};

} // namespace hivebreak
