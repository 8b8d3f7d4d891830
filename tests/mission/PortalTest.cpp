/*
 * Runs the chain of portals that feeds enemies into an arena: an open portal releases an enemy,
 * closes, and the next one opens. Tests set fields on the mission manager and the tile map, start
 * the chain, let frames pass, then read the manager's counters, the scene and the log. The
 * manager's count of live enemies ties it together: at the cap the chain stops, and a kill lowers
 * the count so that a portal opens again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/EnemyArena.h"
#include "enemies/EnemyLife.h"
#include "enemies/EnemyExplosionScript.h"
#include "enemies/WormScript.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "mission/EnemySpawner.h"
#include "mission/PortalScript.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::EnemySpawner;

class PortalTest : public hbtest::EnemyArena {
protected:
    PortalTest() {
        manager->isGamePlaying = true;
        manager->enemySpawningRate = 0.5f;
        manager->maximumEnemies = 5;
    }
    // What the mission manager does when it is made: three portals ready, then the first one.
    void startChain() {
        // Three copies are ready before the first opening, so portals can be taken from the pool.
        // Opening works without a pool too: a later test calls activatePortal alone.
        platform::TemplatePool::instance().createPool(map->portalToSpawn, 3);
        manager->activatePortal();
    }
    // Finds active portals only; the closed ones waiting in the pool are left out unless
    // findComponents is given true.
    std::vector<EnemySpawner*> openPortals() { return engine().findComponents<EnemySpawner>(); }
    // Null when no portal is open and also when several are, so a non-null result proves there is
    // exactly one.
    EnemySpawner* openPortal() {
        auto open = openPortals();
        return open.size() == 1 ? open.front() : nullptr;
    }
    template <typename T> int alive() { return static_cast<int>(engine().findComponents<T>().size()); }
    // Matches the start of the name, so a copy whose name goes on after the template's still
    // counts. Portals carry an EnemyLife too: one named FleaPortal would be counted as a Flea.
    int alive(const std::string& name) {
        int n = 0;
        for (auto* life : engine().findComponents<hivebreak::EnemyLife>())
            n += life->object().name().rfind(name, 0) == 0 ? 1 : 0;
        return n;
    }
    // Ticks until the count of live enemies changes; false if it does not within `limit` s.
    bool nextRelease(float limit = 2.0f) {
        // A death changes the count as well, so a true result means a release only while nothing
        // is being killed.
        const int before = manager->activeEnemies;
        // Thirty ticks make a second and the fraction is cut off: a limit of 0.55 gives 16.5, so
        // 16 ticks.
        for (int i = 0; i < static_cast<int>(limit * 30.0f); ++i) {
            tick();
            if (manager->activeEnemies != before) return true;
        }
        return false;
    }
    // nextWave is the number of wave kills that ends this wave, not an index. The cap becomes the
    // manager's maximumEnemies and the interval its enemySpawningRate while the wave runs.
    ChallengeManager::EnemyWave wave(int nextWave, const std::string& enemy, float every, int cap) {
        ChallengeManager::EnemyWave w;
        w.nextWave = nextWave;
        w.enemies.emplace_back(prefab(enemy), enemy);
        w.timeToSpawn = every;
        w.maxEnemies = cap;
        return w;
    }
};

TEST_F(PortalTest, ReleasesOneEnemyEveryHalfSecondUntilTheCapThenPauses) {
    startChain();
    EXPECT_TRUE(log.contains("the spawning rate is 0.5", engine::LogLevel::Warning));
    // Each pass lasts half a second in two parts: after 0.45 the count must still be n - 1, after
    // 0.05 more it must be n. The fifth enemy is therefore due at 2.5 seconds.
    for (int n = 1; n <= 5; ++n) {
        seconds(0.45f);
        EXPECT_EQ(manager->activeEnemies, n - 1) << "too early for enemy " << n;
        seconds(0.05f);
        EXPECT_EQ(manager->activeEnemies, n) << "enemy " << n << " is late";
        EXPECT_EQ(alive("Flea"), n);
    }
    EXPECT_TRUE(openPortals().empty()) << "the portal that released the fifth opened none";
    EXPECT_TRUE(manager->areEnemiesMaxedOut);
    seconds(2.0f);
    EXPECT_EQ(manager->activeEnemies, 5);

    // A kill frees a place: the mission opens a portal, which releases half a second later.
    engine().findComponents<hivebreak::EnemyLife>().front()->takeDamage(1000.0f, 1);
    // No portal is open at this point, so the life hit above is a flea's. This tick lowers the
    // count; the new portal is looked for one tick later.
    tick();
    EXPECT_EQ(manager->activeEnemies, 4);
    tick();
    ASSERT_EQ(openPortals().size(), 1u) << "one chain again, not two";
    seconds(0.45f);
    EXPECT_EQ(manager->activeEnemies, 4);
    seconds(0.05f);
    EXPECT_EQ(manager->activeEnemies, 5);
    EXPECT_TRUE(openPortals().empty());
}

TEST_F(PortalTest, WhilePausedTheOpenPortalWaitsWithoutReleasingOrClosing) {
    startChain();
    EnemySpawner* portal = openPortal();
    ASSERT_NE(portal, nullptr);
    manager->isGamePlaying = false;
    seconds(3.0f);
    EXPECT_EQ(openPortal(), portal);
    EXPECT_EQ(manager->activeEnemies, 0);
    manager->isGamePlaying = true;
    EXPECT_TRUE(nextRelease(0.55f));
}

TEST_F(PortalTest, AfterTheBossFallsThePortalStaysOpenSparklingAndGrowing) {
    manager->selectedMode = ChallengeManager::LevelMode::BossBattle;
    // One kill in a boss battle means the boss is down, and that stops the releases. With no kills
    // the same mode does release, as the next test shows.
    manager->totalKills = 1;
    startChain();
    EnemySpawner* portal = openPortal();
    ASSERT_NE(portal, nullptr);
    const float life = portal->getComponent<hivebreak::EnemyLife>()->lifePoints;
    seconds(9.05f);
    EXPECT_EQ(openPortal(), portal);
    EXPECT_EQ(manager->activeEnemies, 0);
    EXPECT_GT(alive<hivebreak::EnemyExplosionScript>(), 0) << "still sparkling";
    EXPECT_EQ(portal->getComponent<hivebreak::PortalScript>()->growthCounter, 3);
    // Growth multiplies the scale by 1.2, so three steps give 1.728. The life gains 6 over the
    // same three steps.
    EXPECT_NEAR(portal->transform().localScale().x, std::pow(1.2f, 3.0f), 1e-4f);
    EXPECT_FLOAT_EQ(portal->getComponent<hivebreak::EnemyLife>()->lifePoints, life + 6.0f);
}

TEST_F(PortalTest, ABossBattleReleasesUntilTheFirstKill) {
    manager->selectedMode = ChallengeManager::LevelMode::BossBattle;
    startChain();
    EXPECT_TRUE(nextRelease());
    EXPECT_EQ(openPortals().size(), 1u) << "the chain goes on before the kill";
}

TEST_F(PortalTest, WavesAdvanceAfterTheirKillsAndTheLastWaveStays) {
    manager->useDifficultyEnemyList = true;
    manager->enemyList = {wave(5, "Prefabs/Enemies/Flea", 0.5f, 5), wave(10, "Prefabs/Enemies/Worm", 0.3f, 7)};
    // Neither this 3 nor the 1 below is what the first wave sets, so reading 5 and 0 after the
    // start proves that the opening portal loaded the wave.
    manager->maximumEnemies = 3;
    manager->currentWave = 1;
    startChain();
    EXPECT_EQ(manager->currentWave, 0) << "the first portal starts the waves";
    EXPECT_EQ(manager->maximumEnemies, 5);
    ASSERT_TRUE(nextRelease());
    EXPECT_EQ(alive("Flea"), 1);

    // Five kills meet the first wave's nextWave. The coming release first moves to wave 1, clears
    // the counter and loads cap 7 and interval 0.3, then picks its enemy, hence a Worm.
    manager->totalWaveKills = 5;
    ASSERT_TRUE(nextRelease());
    EXPECT_EQ(manager->currentWave, 1);
    EXPECT_EQ(manager->totalWaveKills, 0);
    EXPECT_EQ(manager->maximumEnemies, 7);
    EXPECT_FLOAT_EQ(manager->enemySpawningRate, 0.3f);
    EXPECT_EQ(alive("Worm"), 1) << "the attempt that advanced uses the new wave";
    EXPECT_TRUE(log.contains("current wave is 0 and the enemy list size is 2"));
    ASSERT_EQ(openPortals().size(), 1u);
    EXPECT_FLOAT_EQ(openPortal()->spawnRate, 0.3f);

    // The wave holds over the openings that follow.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(nextRelease());
    EXPECT_EQ(manager->currentWave, 1);

    // Twelve kills pass the last wave's 10, but no wave follows, so the counter is cleared and the
    // index stays. Five enemies are alive by now, which leaves room under the cap of 7 for this
    // release.
    manager->totalWaveKills = 12;
    ASSERT_TRUE(nextRelease());
    EXPECT_EQ(manager->currentWave, 1);
    EXPECT_EQ(manager->totalWaveKills, 0);
}

TEST_F(PortalTest, APortalMadeAfterTheChainPausedJoinsTheWaveReached) {
    manager->useDifficultyEnemyList = true;
    manager->enemyList = {wave(1, "Prefabs/Enemies/Flea", 0.5f, 2), wave(10, "Prefabs/Enemies/Worm", 0.5f, 2)};
    // No portal pool: every opening is a new copy, made while the run goes on.
    manager->activatePortal();
    ASSERT_TRUE(nextRelease());
    // One kill is enough to end the first wave, so the next release is a Worm. With the flea still
    // alive that makes two, the cap of either wave, and the chain pauses.
    manager->totalWaveKills = 1;
    ASSERT_TRUE(nextRelease());
    ASSERT_EQ(manager->currentWave, 1);
    seconds(1.0f);
    ASSERT_TRUE(openPortals().empty()) << "paused at the cap";
    for (auto* life : engine().findComponents<hivebreak::EnemyLife>()) life->takeDamage(1000.0f, 1);
    tick();
    ASSERT_EQ(manager->activeEnemies, 0);
    // Had the new portal begun again at wave 0, a Flea would come out here and the count of two
    // Worms below would fail.
    ASSERT_TRUE(nextRelease());
    ASSERT_TRUE(nextRelease());
    EXPECT_EQ(manager->currentWave, 1);
    EXPECT_EQ(alive("Worm"), 2);
}

TEST_F(PortalTest, WithNoRoundsEveryPortalClosesEmptyAndTheChainGoesOn) {
    prefab("Prefabs/Enemies/EnemySpawner")->root().getComponent<EnemySpawner>()->spawnRound = 0;
    // Portals already made in the pool were copied before the change.
    for (auto* spawner : engine().findComponents<EnemySpawner>(true)) spawner->spawnRound = 0;
    startChain();
    seconds(3.05f);
    EXPECT_EQ(manager->activeEnemies, 0);
    EXPECT_EQ(openPortals().size(), 1u);
    // The warning comes once per opening: one at the start and one after each of the six half
    // seconds that fit into 3.05, seven in all.
    EXPECT_EQ(log.count("the spawning rate is 0.5", engine::LogLevel::Warning), 7);
}

TEST_F(PortalTest, APortalWithNothingToReleaseWarnsAndTheChainGoesOn) {
    // A portal of its own that knows only the flea, asked for the worm.
    auto fleaOnly = templateFrom(R"({"name": "FleaPortal", "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "EnemySpawner", "prefabs": [{"enemy": "Flea", "enemyPrefab": "Prefabs/Enemies/Flea"}],
         "teleportObject": "Prefabs/Enemies/Arrival", "spawnRound": 1, "pointOffset": [6, 12]},
        {"type": "EnemyLife", "lifePoints": 6}]})");
    ASSERT_TRUE(fleaOnly);
    // Has to be set before startChain, which fills the pool from this reference.
    map->portalToSpawn = engine::AssetRef<engine::Template>(fleaOnly, "FleaPortal");
    manager->selectedEnemies = {ChallengeManager::EnemyType::DimensionalWorm};
    startChain();
    seconds(2.05f);
    EXPECT_EQ(manager->activeEnemies, 0);
    EXPECT_EQ(openPortals().size(), 1u);
    EXPECT_EQ(log.count("A portal has no enemy to release: check the level's enemies and waves", engine::LogLevel::Warning), 1)
        << "said once, not at every opening";
}

TEST_F(PortalTest, AShotDownPortalCountsAsAKillAndTheChainMovesOnButEndsNoBossFight) {
    using M = ChallengeManager::LevelMode;
    for (auto [mode, kills] : {std::pair{M::Survival, 1}, std::pair{M::BossBattle, 0}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        manager->selectedMode = mode;
        manager->totalKills = 0;
        // The pass before leaves this at -1, because a destroyed portal is taken off a count it
        // was never added to.
        manager->activeEnemies = 0;
        startChain();
        EnemySpawner* portal = openPortal();
        ASSERT_NE(portal, nullptr);
        portal->getComponent<hivebreak::EnemyLife>()->takeDamage(1000.0f, 1);
        tick();
        EXPECT_FALSE(portal->object().activeSelf());
        EXPECT_EQ(manager->totalKills, kills) << "a boss fight is won on the boss alone";
        EXPECT_EQ(manager->activeEnemies, -1) << "it was never counted alive";
        ASSERT_EQ(openPortals().size(), 1u);
        EXPECT_NE(openPortal(), portal);
        // Closes the successor. Left open, it would stand beside the next pass's first portal, and
        // openPortal would return null for two.
        openPortal()->object().setActive(false);
    }
}

TEST_F(PortalTest, AWonMissionClosesTheOpenPortal) {
    startChain();
    ASSERT_EQ(openPortals().size(), 1u);
    manager->isGameDone = true;
    tick();
    EXPECT_TRUE(openPortals().empty());
    seconds(1.0f);
    EXPECT_EQ(manager->activeEnemies, 0);
}

TEST_F(PortalTest, APortalStandsInsideItsTileAndEnemiesComeOutOfItWithAFlash) {
    startChain();
    const engine::Vec3 at = openPortal()->transform().position();
    bool onAPoint = false;
    for (engine::Vec2 p : map->portalPoints)
        onAPoint = onAPoint || (map->toWorld(p) + engine::Vec3(6, 12, 0) - at).length() < 1e-3f;
    EXPECT_TRUE(onAPoint) << "half a tile in and one up from a portal point";
    // Taken again from the pool, it moves from its new point, not from where it stood.
    ASSERT_TRUE(nextRelease());
    const engine::Vec3 again = openPortal()->transform().position();
    onAPoint = false;
    for (engine::Vec2 p : map->portalPoints)
        onAPoint = onAPoint || (map->toWorld(p) + engine::Vec3(6, 12, 0) - again).length() < 1e-3f;
    EXPECT_TRUE(onAPoint);

    auto lives = engine().findComponents<hivebreak::EnemyLife>();
    // Portals have an EnemyLife as well, so they are dropped to leave just the released enemy.
    std::erase_if(lives, [](hivebreak::EnemyLife* l) { return l->getComponent<EnemySpawner>() != nullptr; });
    ASSERT_EQ(lives.size(), 1u);
    // The position was read before the release, so it belongs to the portal that let this enemy
    // out, not to the one open now.
    EXPECT_NEAR(lives.front()->transform().position().x, at.x, 3.0f) << "out of the portal";
    bool flash = false;
    engine().forEachObject([&](engine::SceneObject& o) {
        flash = flash || o.name().rfind("Arrival", 0) == 0;
        return !flash;
    });
    EXPECT_TRUE(flash);
}

TEST_F(PortalTest, APortalTakesTheArenasTintWhenItOpens) {
    const engine::Rgba sand{1.0f, 0.7f, 0.5f, 1.0f};
    map->portalTint = sand;
    startChain();
    // Counts open portals by the exact colour of their gate, sand first and white second; a gate
    // of another colour is in neither number.
    auto sandGates = [&] {
        int sandy = 0, plain = 0;
        for (EnemySpawner* portal : openPortals())
            if (engine::SceneObject* gate = portal->object().find("Gate")) {
                const engine::Rgba c = gate->getComponent<engine::render::Sprite>()->color;
                sandy += c == sand ? 1 : 0;
                plain += c == engine::Rgba::white() ? 1 : 0;
            }
        return std::pair{sandy, plain};
    };
    EXPECT_EQ(sandGates(), std::pair(1, 0));
    // The pool's next gate is coloured as it opens, not when the pool was made.
    map->portalTint = engine::Rgba::white();
    // Opens a second portal while the first still stands. The first keeps the tint it opened with
    // and the second is white, which gives one of each.
    manager->activatePortal();
    EXPECT_EQ(sandGates(), std::pair(1, 1));
}

} // namespace
