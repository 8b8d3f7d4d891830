#pragma once
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "mission/MissionTypes.h"

namespace hivebreak {

class ChallengeManager;
class ExplosionPooler;

// An enemy portal: sparkles, waits the mission's interval, releases one enemy, closes and
// opens the next portal.
class EnemySpawner : public engine::Component {
public:
    // The template of one enemy kind.
    struct EnemyPrefab {
        mission::EnemyType enemy = mission::EnemyType::Flea;
        engine::AssetRef<engine::Template> enemyPrefab;
    };

    std::vector<EnemyPrefab> prefabs;
    engine::AssetRef<engine::Template> teleportObject; // the flash where an enemy arrives
    float spawnRate = 0.5f; // seconds from opening to the release attempt; set before each opening
    int spawnRound = 1;     // releases per opening; 0 closes without releasing
    int currentRound = 0;
    int currentWave = 0;    // kept for data; the mission's wave counts
    std::vector<engine::AssetRef<engine::Template>> prefabsInUse;
    float initialWaitTime = 0.0f; // kept for data
    int enemyCounter = 0;         // releases over this copy's whole life
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<ExplosionPooler> enemyExplosionPooler;
    int particleCount = 2; // sparkles per burst
    // Where the portal stands from the point it is opened at: portal points are a tile's
    // lower-left corner, so a portal moves into its tile, clear of the floor below.
    engine::Vec2 pointOffset{};

    static void describe(engine::ClassBuilder<EnemySpawner>& c);
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    // The release attempt, then the portal closes and opens the next one.
    void spawnEnemy();
    // A burst of sparkles at the portal.
    void GenerateParticles();
    // The current wave's templates, interval and cap.
    void setEnemyWave();
    // The mission's enemy kinds, each with its pool.
    void setRandomEnemies();
    // The template of a kind, or nullptr.
    const engine::Template* findPrefab(mission::EnemyType eType) const;

private:
    // No enemy of this mission has come out or died yet.
    bool isFirstPortal() const;
    engine::AssetRef<engine::Template> findPrefabRef(mission::EnemyType eType) const;
    bool warnedEmpty_ = false;
};

} // namespace hivebreak

template <> struct engine::RecordTraits<hivebreak::EnemySpawner::EnemyPrefab> {
    static void describe(RecordBuilder<hivebreak::EnemySpawner::EnemyPrefab>& r);
};
