/*
 * Tests how an enemy takes damage, flashes, dies and goes back to its pool, and what a death adds
 * to the mission's counters, the orbs and the blood. The tests set life on the component, call
 * takeDamage() and then step frames, because a killing hit takes effect only in the enemy's own
 * next frame. Expected values of activeEnemies rest on flea() having counted its enemy in first.
 * Some tests loop over cases in one arena, so each round has to clear up what it left.
 */
#include <gtest/gtest.h>

#include "EnemyArena.h"
#include "effects/OrbScript.h"
#include "enemies/EnemyLife.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::EnemyLife;
using engine::render::Shader;

class EnemyLifeTest : public hbtest::EnemyArena {
protected:
    // A flea standing on the floor, counted alive as a portal would count it.
    engine::SceneObject& flea(engine::Vec3 at = {120, 20}) {
        engine::SceneObject* f = release("Prefabs/Enemies/Flea", at);
        // A death takes one off this count, so leaving this out would end the kill tests at -1
        // instead of 0.
        manager->activeEnemies += 1;
        return *f;
    }
    static EnemyLife& lifeOf(engine::SceneObject& o) { return *o.getComponent<EnemyLife>(); }
    static Shader::Kind shaderOf(engine::SceneObject& o) {
        return o.getComponent<engine::render::Sprite>()->material.shaderInUse().kind();
    }
    std::vector<hivebreak::OrbScript*> orbs() { return engine().findComponents<hivebreak::OrbScript>(); }
    // Counts the drops of one emitter found by its tag, not through the enemy, so the tests that
    // read it let at most one flea die.
    std::size_t bloodDrops() {
        return engine().findWithTag("EnemyBlood")->getComponentInChildren<engine::render::ParticleEmitter>()->particles().size();
    }
};

TEST_F(EnemyLifeTest, AProtectedEnemyIgnoresHitsEntirely) {
    engine::SceneObject& f = flea();
    EnemyLife& life = lifeOf(f);
    life.isProtected = true;
    const float before = life.lifePoints;
    life.takeDamage(100.0f, 1);
    EXPECT_EQ(life.lifePoints, before);
    EXPECT_EQ(shaderOf(f), Shader::Kind::Default);
    EXPECT_FALSE(life.isInvoking("ResetColor"));
    tick();
    EXPECT_TRUE(f.activeSelf());
}

TEST_F(EnemyLifeTest, AHitFlashesWhiteForATenthOfASecond) {
    engine::SceneObject& f = flea();
    // A hit of 1 leaves 99, so the flash has to end by its timer and not through a death.
    lifeOf(f).lifePoints = 100.0f;
    lifeOf(f).takeDamage(1.0f, 1);
    EXPECT_EQ(shaderOf(f), Shader::Kind::Silhouette);
    ticks(2); // 0.067 s
    EXPECT_EQ(shaderOf(f), Shader::Kind::Silhouette);
    ticks(2); // 0.133 s
    EXPECT_EQ(shaderOf(f), Shader::Kind::Default);
}

TEST_F(EnemyLifeTest, AnEnemyKilledMidFlashComesBackFromItsPoolUnflashed) {
    engine::SceneObject& f = flea();
    lifeOf(f).takeDamage(1000.0f, 1);
    tick(); // dies and goes back to its pool while still white
    ASSERT_FALSE(f.activeSelf());
    // Only one frame, about 0.033 s, has passed since the hit, so the tenth of a second cannot
    // have run out: the plain shader has to come from the trip through the pool.
    f.setActive(true); // the next portal takes it
    EXPECT_EQ(shaderOf(f), Shader::Kind::Default);
}

TEST_F(EnemyLifeTest, AHitOnAPortalFlashesTheGateBelowIt) {
    engine::SceneObject* portal = release("Prefabs/Enemies/EnemySpawner", {84, 72});
    engine::SceneObject& gate = *portal->find("Gate");
    lifeOf(*portal).takeDamage(1.0f, 1);
    EXPECT_EQ(shaderOf(gate), Shader::Kind::Silhouette);
    ticks(4);
    EXPECT_EQ(shaderOf(gate), Shader::Kind::Default);
}

struct KillCase {
    float life;
    float hit;
    bool dies;
};
// Names go by position, so they must stay in the order of the cases below, one for each.
std::string killCaseName(const ::testing::TestParamInfo<KillCase>& info) {
    static const char* const names[] = {"ExactlyZero", "JustAbove", "Overkill"};
    return names[info.index];
}
class EnemyLifeKillTest : public EnemyLifeTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(EnemyLifeKillTest, DiesAtItsNextFrameOnlyWhenLifeReachesZero) {
    const KillCase k = GetParam();
    engine::SceneObject& f = flea();
    lifeOf(f).lifePoints = k.life;
    lifeOf(f).takeDamage(k.hit, -1);
    EXPECT_TRUE(f.activeSelf()) << "removal waits for the enemy's own frame";
    tick();
    EXPECT_EQ(f.activeSelf(), !k.dies);
    EXPECT_EQ(manager->totalKills, k.dies ? 1 : 0);
    EXPECT_EQ(manager->activeEnemies, k.dies ? 0 : 1);
    EXPECT_EQ(orbs().size(), k.dies ? 1u : 0u);
    EXPECT_EQ(bloodDrops(), k.dies ? 30u : 0u);
    if (k.dies) {
        EXPECT_EQ(lifeOf(f).lastHitDirection, -1);
    }
}

// 5 - 5 leaves exactly 0 and kills, 5.01 - 5 leaves about 0.01 and does not, 5 - 7 goes below 0
// and kills like the first.
INSTANTIATE_TEST_SUITE_P(Thresholds, EnemyLifeKillTest,
                         ::testing::Values(KillCase{5.0f, 5.0f, true}, KillCase{5.01f, 5.0f, false},
                                           KillCase{5.0f, 7.0f, true}),
                         killCaseName);

TEST_F(EnemyLifeTest, TheMissionMultiplierOnlyEverToughensEnemies) {
    const float configured = prefab("Prefabs/Enemies/BigBug")->root().getComponent<EnemyLife>()->lifePoints;
    for (float multiplier : {2.0f, 0.5f, 1.0f}) {
        manager->enemyLifeMultiplier = multiplier;
        engine::SceneObject* bug = &engine().instantiate(*prefab("Prefabs/Enemies/BigBug"), {120, 30}, {});
        const float expected = multiplier > 1.0f ? configured * multiplier : configured;
        EXPECT_FLOAT_EQ(lifeOf(*bug).lifePoints, expected) << "multiplier " << multiplier;
        // Every later spawn starts from the same life.
        lifeOf(*bug).lifePoints = 1.0f;
        // Off and on is what the pool does to it. At multiplier 2 the life must return to twice
        // the configured value, not grow to four times it.
        bug->setActive(false);
        bug->setActive(true);
        EXPECT_FLOAT_EQ(lifeOf(*bug).lifePoints, expected) << "multiplier " << multiplier;
        bug->remove();
    }
}

TEST_F(EnemyLifeTest, InEndlessEveryKillingHitCountsForTheWaveButTheEnemyDiesOnce) {
    manager->selectedMode = ChallengeManager::LevelMode::Endless;
    engine::SceneObject& f = flea();
    lifeOf(f).lifePoints = 1.0f;
    // The first hit already takes life from 1 to 0. The other two land before the flea's next
    // frame, so each still counts for the wave, while the death itself is handled once in tick().
    for (int pellet = 0; pellet < 3; ++pellet) lifeOf(f).takeDamage(1.0f, 1);
    tick();
    EXPECT_EQ(manager->totalWaveKills, 3);
    EXPECT_EQ(manager->totalKills, 1);
    EXPECT_EQ(manager->activeEnemies, 0);
}

TEST_F(EnemyLifeTest, WaveKillsAreCountedOnlyInEndless) {
    engine::SceneObject& f = flea();
    lifeOf(f).lifePoints = 1.0f;
    lifeOf(f).takeDamage(1.0f, 1);
    tick();
    EXPECT_EQ(manager->totalWaveKills, 0);
    EXPECT_EQ(manager->totalKills, 1);
}

TEST_F(EnemyLifeTest, TheOrbIsWorthTheShieldPointsCutToAWholeNumber) {
    for (float shield : {2.9f, 0.0f}) {
        engine::SceneObject& f = flea();
        lifeOf(f).shieldPoints = shield;
        lifeOf(f).takeDamage(1000.0f, 1);
        tick();
        auto dropped = orbs();
        ASSERT_EQ(dropped.size(), 1u) << "an orb drops even when it is worth nothing";
        // 2.9 gives 2 and 0.0 gives 0: the cast drops the fraction instead of rounding.
        EXPECT_EQ(dropped[0]->lifeValue, static_cast<int>(shield));
        EXPECT_EQ(dropped[0]->transform().position().x, f.transform().position().x);
        // Put the orb away, so that the next round finds only its own.
        dropped[0]->object().setActive(false);
    }
}

TEST_F(EnemyLifeTest, AWonMissionClearsTheArenaWithoutKillsButCountsAKillInThatFrame) {
    engine::SceneObject& alive = flea({60, 20});
    engine::SceneObject& dying = flea({160, 20});
    // Hit before the mission is won, so both events meet in the same tick(). The count goes from 2
    // to 0, yet only this flea brings a kill, an orb and its 30 drops.
    lifeOf(dying).takeDamage(1000.0f, 1);
    manager->isGameDone = true;
    tick();
    EXPECT_FALSE(alive.activeSelf());
    EXPECT_FALSE(dying.activeSelf());
    EXPECT_EQ(manager->totalKills, 1);
    EXPECT_EQ(manager->activeEnemies, 0);
    EXPECT_EQ(orbs().size(), 1u);
    EXPECT_EQ(bloodDrops(), 30u);
}

TEST_F(EnemyLifeTest, InABodyguardMissionAnEnemyReachingTheAllyFailsIt) {
    auto buddyTemplate = levelFrom(R"({ "name": "Ally", "tag": "Buddy", "layer": "Player", "components": [
        { "type": "Rigidbody2D", "bodyType": "Kinematic" }, { "type": "BoxCollider2D", "isTrigger": true, "size": [12, 20] }]})");
    // Survival has to come first: nothing here resets isGameFailed, so a failure from the
    // BodyGuard round would carry over into it.
    for (auto mode : {ChallengeManager::LevelMode::Survival, ChallengeManager::LevelMode::BodyGuard}) {
        manager->selectedMode = mode;
        manager->isGamePlaying = true;
        engine::SceneObject& f = flea({100, 18});
        // Its box is 20 high around y 22, so it reaches from 12 to 32 and overlaps the flea at y
        // 18 from the start.
        engine::SceneObject& ally = engine().instantiate(*buddyTemplate, {100, 22}, {});
        ticks(3);
        EXPECT_EQ(manager->isGameFailed, mode == ChallengeManager::LevelMode::BodyGuard);
        ally.remove();
        f.setActive(false);
        tick();
    }
}

TEST_F(EnemyLifeTest, AFailedMissionLeavesTheEnemiesWhereTheyAre) {
    engine::SceneObject& f = flea();
    manager->isGameDone = true;
    manager->isGameFailed = true;
    ticks(3);
    EXPECT_TRUE(f.activeSelf());
    EXPECT_EQ(manager->activeEnemies, 1);
}

TEST_F(EnemyLifeTest, ADeadEnemyGoesBackToItsPoolAndComesBackWhole) {
    engine::SceneObject& f = flea();
    lifeOf(f).takeDamage(1000.0f, 1);
    tick();
    ASSERT_FALSE(f.activeSelf());
    engine::SceneObject* again = release("Prefabs/Enemies/Flea", {100, 20});
    EXPECT_EQ(again, &f) << "the pool hands the same flea out again";
    // The kill left it at zero or below, so a positive value shows life was filled again on the
    // way out.
    EXPECT_GT(lifeOf(*again).lifePoints, 0.0f);
}

} // namespace
