#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"
#include "engine/Vec3.h"

namespace hivebreak {

// Keeps pooled copies of three effects (a main explosion, a harmless one, a small impact) and
// places them in bursts. The mission holds two: the player's, tagged "ExplosionPool", whose
// main explosion hurts enemies, and the enemies', "EnemyExplosionPool".
class ExplosionPooler : public engine::Component {
public:
    engine::AssetRef<engine::Template> explosionEffects;
    engine::AssetRef<engine::Template> explosionEffectsNoKill;
    engine::AssetRef<engine::Template> bulletImpact;

    static void describe(engine::ClassBuilder<ExplosionPooler>& c);
    void onStart() override;

    // One impact at `position`.
    void GenerateBulletImpact(engine::Vec3 position);
    // One main explosion at `position` and `size` harmless ones scattered within 25 units.
    void GenerateExplosion(engine::Vec3 position, int size);
    // One harmless explosion at `position` and `size` main ones scattered around it.
    void GenerateEffectExplosion(engine::Vec3 position, int size);
    // A main explosion, then more main ones around `position` for about 10 seconds.
    void GenerateRepeatExplosion(engine::Vec3 position);
    // The same with harmless explosions (a boss blowing apart).
    void GenerateEffectRepeatExplosion(engine::Vec3 position);

private:
    void burst(const engine::Template* centre, const engine::Template* scattered, engine::Vec3 position, int size);
    engine::Sequence RepeatExplosion(const engine::Template* effect, engine::Vec3 position);
    engine::Quaternion scatteredRotation();
};

} // namespace hivebreak
