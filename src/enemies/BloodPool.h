#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "engine/render/ParticleEmitter.h"

namespace hivebreak {

// The mission's blood and orb drops, on the object tagged "EnemyBlood": one shared emitter
// sprays every death, and a pool of life orbs waits for the dead to drop them.
class BloodPool : public engine::Component {
public:
    engine::AssetRef<engine::Template> orb;                      // the life orb (carries OrbScript)
    engine::ComponentRef<engine::render::ParticleEmitter> bloodPS; // draws the blood

    static void describe(engine::ClassBuilder<BloodPool>& c);
    void onCreate() override;

    // `particleCount` drops of blood at `trans`; the spray is the same whichever way the hit came.
    void GenerateParticles(engine::SceneObject& trans, int direction, int particleCount);
    // Exactly one orb at `trans`, worth `particleCount` (0 is still an orb).
    void GenerateOrbs(engine::SceneObject& trans, int direction, int particleCount);
};

} // namespace hivebreak
