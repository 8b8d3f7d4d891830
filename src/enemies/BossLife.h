#pragma once
#include "engine/AssetRef.h"
#include "engine/Template.h"
#include "enemies/EnemyLife.h"

namespace hivebreak {

class BossGauge;
class ExplosionPooler;

// A boss's life: fills and follows the gauge, blows apart at its death.
class BossLife : public EnemyLife {
public:
    engine::AssetRef<engine::Template> damageFlash; // the blast ring of a roar
    engine::ComponentRef<ExplosionPooler> explosionPool;
    engine::ComponentRef<BossGauge> slider;

    static void describe(engine::ClassBuilder<BossLife>& c);
    void onCreate() override;
    void onFrame() override;

    // Counts the gauge up to the boss's life, then hands the gauge to the boss.
    engine::Sequence FillGauge();
    // The two rings of a roar: a fast one that only shows, a slow red one that touches.
    void RemovePlayerShield();
    // A burst at every leaf under `node` and one at the boss per level, then `node` goes.
    void ExplodeEachObject(engine::SceneObject& node);
};

} // namespace hivebreak
