#include "mission/ChallengeManager.h"

#include "engine/Engine.h"
#include "mission/EnemySpawner.h"
#include "platform/TemplatePool.h"

namespace hivebreak {

HB_COMPONENT(ChallengeManager);

void ChallengeManager::describe(engine::ClassBuilder<ChallengeManager>& c) {
    using C = ChallengeManager;
    c.field("weaponSpawner", &C::weaponSpawner).field("displayName", &C::displayName);
    c.field("overrideMissionBrief", &C::overrideMissionBrief).field("MissionBrief", &C::MissionBrief);
    c.field("isTutorial", &C::isTutorial).field("canMove", &C::canMove).field("canJump", &C::canJump);
    c.field("canShoot", &C::canShoot).field("levelsToUnlock", &C::levelsToUnlock);
    c.field("unlockAchievement", &C::unlockAchievement).field("unlockText", &C::unlockText);
    c.field("unlockImage", &C::unlockImage).field("achievementType", &C::achievementType);
    c.field("achievementID", &C::achievementID).field("AndroidAchievement", &C::AndroidAchievement);
    c.field("IOSAchievement", &C::IOSAchievement).field("isUnlockingItem", &C::isUnlockingItem);
    c.field("unlockedItem", &C::unlockedItem).field("selectedMode", &C::selectedMode);
    c.field("isFinalLevel", &C::isFinalLevel).field("AndroidLeaderboardId", &C::AndroidLeaderboardId);
    c.field("IosLeaderboardId", &C::IosLeaderboardId).field("MayanEnemyList", &C::MayanEnemyList);
    c.field("DesertEnemyList", &C::DesertEnemyList).field("SkycraperEnemyList", &C::SkycraperEnemyList);
    c.field("SpaceEnemyList", &C::SpaceEnemyList).field("enemySpawningRate", &C::enemySpawningRate);
    c.field("selectedEnemies", &C::selectedEnemies).field("useDifficultyEnemyList", &C::useDifficultyEnemyList);
    c.field("enemyList", &C::enemyList).field("starterWeapon", &C::starterWeapon).field("starterAmmo", &C::starterAmmo);
    c.field("selectedWeapons", &C::selectedWeapons).field("goalTime", &C::goalTime).field("goalKills", &C::goalKills);
    c.field("portalTouches", &C::portalTouches).field("maximumEnemies", &C::maximumEnemies);
    c.field("enemyLifeMultiplier", &C::enemyLifeMultiplier).field("defeatMusic", &C::defeatMusic);
    c.field("victoryMusic", &C::victoryMusic).field("InitialHighscore", &C::InitialHighscore);
    // Values some levels keep: the clock and counters of the modes that do not reset them.
    c.field("remainingTime", &C::remainingTime).field("totalKills", &C::totalKills).field("activeEnemies", &C::activeEnemies);
}

void ChallengeManager::activatePortal() {
    if (activeEnemies >= maximumEnemies) {
        areEnemiesMaxedOut = true;
        return;
    }
    if (!map || map->portalPoints.empty()) return;
    engine::Random& random = engine::Engine::instance().random();
    const int index = random.range(0, static_cast<int>(map->portalPoints.size()));
    const engine::Vec3 position = map->toWorld(map->portalPoints[static_cast<std::size_t>(index)]);
    const engine::Template* portal = map->portalToSpawn.get();
    const bool isSpawner = portal && portal->root().name().find("EnemySpawner") != std::string::npos;
    // The portal's release timer starts when it wakes, so its interval is set before that.
    platform::TemplatePool::instance().take(portal, position, {}, [&](engine::SceneObject& copy) {
        if (!isSpawner) return;
        if (auto* spawner = copy.getComponent<EnemySpawner>()) spawner->spawnRate = enemySpawningRate;
    });
}

void ChallengeManager::EnableEnemyPortals() {
    if (!isTutorial) activatePortal();
}

void ChallengeManager::setFailedLevelByKill() {}

void ChallengeManager::setFinishedState(ChallengeResult r) { result = r; }

void ChallengeManager::startFinishedState() {}

void ChallengeManager::RemoveBriefPanel() {}

std::string ChallengeManager::convertToTime(float) { return "00:00"; }

std::string_view ChallengeManager::name(LevelMode mode) { return engine::enumName(mode); }

std::string_view ChallengeManager::name(ChallengeResult r) { return engine::enumName(r); }

} // namespace hivebreak

using hivebreak::ChallengeManager;

void engine::RecordTraits<ChallengeManager::EnemyWave>::describe(RecordBuilder<ChallengeManager::EnemyWave>& r) {
    using W = ChallengeManager::EnemyWave;
    r.field("nextWave", &W::nextWave).field("enemies", &W::enemies).field("timeToSpawn", &W::timeToSpawn).field("maxEnemies", &W::maxEnemies);
}

void engine::RecordTraits<ChallengeManager::Unlocked>::describe(RecordBuilder<ChallengeManager::Unlocked>& r) {
    r.field("image", &ChallengeManager::Unlocked::image).field("name", &ChallengeManager::Unlocked::name);
}

void engine::RecordTraits<ChallengeManager::EnemyList>::describe(RecordBuilder<ChallengeManager::EnemyList>& r) {
    r.field("enemies", &ChallengeManager::EnemyList::enemies);
}
