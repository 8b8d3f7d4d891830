#include "mission/EnemySpawner.h"

#include <sstream>
#include <string>

#include "effects/ExplosionPooler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "mission/Tags.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(EnemySpawner);

namespace {
using EnemyType = mission::EnemyType;

// Common kinds come in crowds; bosses and rare kinds one at a time.
int poolSizeOf(EnemyType type) { return static_cast<int>(type) <= static_cast<int>(EnemyType::Onis) ? 10 : 1; }

// Copies made ahead for each template of a wave.
constexpr int kWavePoolSize = 10;

// The sparkle repeats four times per wait.
constexpr float kSparklesPerWait = 0.25f;
} // namespace

void EnemySpawner::describe(engine::ClassBuilder<EnemySpawner>& c) {
    using S = EnemySpawner;
    c.field("prefabs", &S::prefabs).field("teleportObject", &S::teleportObject).field("spawnRate", &S::spawnRate);
    c.field("spawnRound", &S::spawnRound).field("currentWave", &S::currentWave);
    c.field("initialWaitTime", &S::initialWaitTime).field("particleCount", &S::particleCount);
    c.field("pointOffset", &S::pointOffset);
    c.method("spawnEnemy", &S::spawnEnemy).method("GenerateParticles", &S::GenerateParticles);
}

void EnemySpawner::onCreate() {
    engine::Engine& e = engine::Engine::instance();
    prefabsInUse.clear();
    manager = ChallengeManager::find();
    if (manager) {
        if (manager->useDifficultyEnemyList) {
            // The mission's first portal starts the waves; a portal made later (the pool
            // waking a copy, or growing) joins the wave the run has reached.
            if (isFirstPortal()) manager->currentWave = 0;
            setEnemyWave();
        } else {
            setRandomEnemies();
        }
    }
    if (auto* pool = e.findWithTag(tags::EnemyExplosionPool)) enemyExplosionPooler = pool->getComponent<ExplosionPooler>();
}

bool EnemySpawner::isFirstPortal() const {
    // Nothing released, alive or killed yet: the run has not begun.
    return manager->activeEnemies == 0 && manager->totalKills == 0 && manager->totalWaveKills == 0;
}

void EnemySpawner::onEnable() {
    // Every opening places the portal afresh, so the step never adds up.
    transform().setPosition(transform().position() + engine::Vec3(pointOffset));
    currentRound = 0;
    std::ostringstream rate;
    rate << spawnRate;
    engine::Log::chatter("the spawning rate is " + rate.str()); // every portal opening
    invokeRepeating("spawnEnemy", spawnRate, spawnRate);
    invokeRepeating("GenerateParticles", 0.0f, spawnRate * kSparklesPerWait);
}

void EnemySpawner::onDisable() {
    cancelInvoke("spawnEnemy");
    cancelInvoke("GenerateParticles");
}

void EnemySpawner::onFrame() {
    if (manager && manager->isGameDone) platform::TemplatePool::instance().recycle(object());
}

void EnemySpawner::GenerateParticles() {
    if (!enemyExplosionPooler) return;
    for (int i = 0; i < particleCount; ++i) enemyExplosionPooler->GenerateBulletImpact(transform().position());
}

void EnemySpawner::spawnEnemy() {
    ChallengeManager* m = manager.get();
    // Paused or not started: stay open and try again at the next repeat.
    if (!m || !m->isGamePlaying) return;

    if (m->useDifficultyEnemyList && m->currentWave >= 0 && m->currentWave < static_cast<int>(m->enemyList.size())) {
        const ChallengeManager::EnemyWave& wave = m->enemyList[static_cast<std::size_t>(m->currentWave)];
        if (m->totalWaveKills >= wave.nextWave) {
            m->totalWaveKills = 0;
            engine::Log::message("current wave is " + std::to_string(m->currentWave) + " and the enemy list size is " +
                                 std::to_string(m->enemyList.size()));
            if (m->currentWave < static_cast<int>(m->enemyList.size()) - 1) {
                m->currentWave += 1;
                setEnemyWave();
            }
        }
    }

    if (currentRound != spawnRound && m->activeEnemies < m->maximumEnemies) {
        // After the boss falls nothing more comes through; the portal stays open.
        if (m->isBossBattle() && m->totalKills > 0) return;
        if (prefabsInUse.empty() && !warnedEmpty_) {
            // Level data without a template for this portal: it opens and closes empty.
            engine::Log::warning("A portal has no enemy to release: check the level's enemies and waves");
            warnedEmpty_ = true;
        }
        if (!prefabsInUse.empty()) {
            engine::Engine& e = engine::Engine::instance();
            const int pick = e.random().range(0, static_cast<int>(prefabsInUse.size()));
            const engine::Vec3 at = transform().position();
            const engine::Quaternion turn = transform().rotation();
            platform::TemplatePool::instance().take(prefabsInUse[static_cast<std::size_t>(pick)], at, turn);
            currentRound += 1;
            m->activeEnemies += 1;
            enemyCounter += 1;
            if (teleportObject) e.instantiate(*teleportObject, at, turn);
        }
    }

    platform::TemplatePool::instance().recycle(object());
    m->activatePortal();
}

void EnemySpawner::setEnemyWave() {
    ChallengeManager* m = manager.get();
    if (!m || m->currentWave < 0 || m->currentWave >= static_cast<int>(m->enemyList.size())) return;
    const ChallengeManager::EnemyWave& wave = m->enemyList[static_cast<std::size_t>(m->currentWave)];
    prefabsInUse.clear();
    for (const auto& enemy : wave.enemies) {
        if (!enemy) continue;
        // Wave enemies are pooled like the listed kinds, so a long run makes no new copies.
        platform::TemplatePool::instance().createPool(enemy, kWavePoolSize);
        prefabsInUse.push_back(enemy);
    }
    m->enemySpawningRate = wave.timeToSpawn;
    m->maximumEnemies = wave.maxEnemies;
}

void EnemySpawner::setRandomEnemies() {
    if (!manager) return;
    for (EnemyType type : manager->selectedEnemies) {
        engine::AssetRef<engine::Template> found = findPrefabRef(type);
        if (!found) continue;
        platform::TemplatePool::instance().createPool(found, poolSizeOf(type));
        prefabsInUse.push_back(found);
    }
}

engine::AssetRef<engine::Template> EnemySpawner::findPrefabRef(EnemyType eType) const {
    for (const auto& p : prefabs)
        if (p.enemy == eType) return p.enemyPrefab;
    return {};
}

const engine::Template* EnemySpawner::findPrefab(EnemyType eType) const { return findPrefabRef(eType).get(); }

} // namespace hivebreak

void engine::RecordTraits<hivebreak::EnemySpawner::EnemyPrefab>::describe(
    RecordBuilder<hivebreak::EnemySpawner::EnemyPrefab>& r) {
    using P = hivebreak::EnemySpawner::EnemyPrefab;
    r.field("enemy", &P::enemy).field("enemyPrefab", &P::enemyPrefab);
}
