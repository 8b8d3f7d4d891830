#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/FieldTraits.h"

namespace engine {
class Template;
template <typename S> class RecordBuilder;
}
namespace engine::render {
class SpriteSheet;
}

// The mission's enumerations and records: what level data names and every subsystem shares.
// Kept apart from the manager so that a change to the manager rebuilds only its readers.
// `ChallengeManager` carries each of them under the same name (`ChallengeManager::LevelMode`).
namespace hivebreak::mission {

// The rule of a mission.
enum class LevelMode { TimeLimit = 0, Survival = 1, EnemyKills = 2, AmmoLimit = 3, PortalTouch = 4, BodyGuard = 5, Endless = 6, BossBattle = 7 };
// The outcome of a mission; the names are used as text.
enum class ChallengeResult { played = 0, cleared = 1 };
// The kinds of enemy a portal can release.
enum class EnemyType {
    Flea = 0, Worm = 1, Spider = 2, BigBug = 3, SporeLauncher = 4, Flying = 5, Scorpion = 6, Onis = 7,
    Mantis = 8, SporeBug = 9, RedWorm = 10, QueenBee = 11, DimensionalWorm = 12, LittleSporeBug = 13,
    FlyingFollows = 14, Kabuto = 15
};
// The weapon kinds that can drop.
enum class WeaponType { Handgun = 0, Machinegun = 1, Flamethrower = 2, GrenadeLauncher = 3, Lasergun = 4, Magnum = 5, Minigun = 6, RocketLauncher = 7, Shotgun = 8 };
// What the mission's gauge measures: a boss's life, kills against the goal, time against the
// goal, or nothing (an endless run shows its score instead).
enum class ProgressMeasure { Nothing, BossLife, Kills, Time };

// One step of a mission that uses the wave list.
struct EnemyWave {
    int nextWave = 0;                                        // wave kills after which the next wave begins
    std::vector<engine::AssetRef<engine::Template>> enemies; // chosen from with equal chance per entry
    float timeToSpawn = 0.5f;                                // becomes enemySpawningRate
    int maxEnemies = 0;                                      // becomes maximumEnemies
};
// An unlocked item's picture and name (no logic reads it).
struct Unlocked {
    engine::AssetRef<engine::render::SpriteSheet> image;
    std::string name;
};
// A list of enemy kinds per world (no logic reads it).
struct EnemyList {
    std::vector<EnemyType> enemies;
};

} // namespace hivebreak::mission

template <> struct engine::EnumTraits<hivebreak::mission::LevelMode> {
    using M = hivebreak::mission::LevelMode;
    static constexpr std::array<std::pair<std::string_view, M>, 8> values{
        {{"TimeLimit", M::TimeLimit}, {"Survival", M::Survival}, {"EnemyKills", M::EnemyKills}, {"AmmoLimit", M::AmmoLimit},
         {"PortalTouch", M::PortalTouch}, {"BodyGuard", M::BodyGuard}, {"Endless", M::Endless}, {"BossBattle", M::BossBattle}}};
};

template <> struct engine::EnumTraits<hivebreak::mission::ChallengeResult> {
    using R = hivebreak::mission::ChallengeResult;
    static constexpr std::array<std::pair<std::string_view, R>, 2> values{{{"played", R::played}, {"cleared", R::cleared}}};
};

template <> struct engine::EnumTraits<hivebreak::mission::EnemyType> {
    using E = hivebreak::mission::EnemyType;
    static constexpr std::array<std::pair<std::string_view, E>, 16> values{{
        {"Flea", E::Flea}, {"Worm", E::Worm}, {"Spider", E::Spider}, {"BigBug", E::BigBug},
        {"SporeLauncher", E::SporeLauncher}, {"Flying", E::Flying}, {"Scorpion", E::Scorpion}, {"Onis", E::Onis},
        {"Mantis", E::Mantis}, {"SporeBug", E::SporeBug}, {"RedWorm", E::RedWorm}, {"QueenBee", E::QueenBee},
        {"DimensionalWorm", E::DimensionalWorm}, {"LittleSporeBug", E::LittleSporeBug},
        {"FlyingFollows", E::FlyingFollows}, {"Kabuto", E::Kabuto}}};
};

template <> struct engine::EnumTraits<hivebreak::mission::WeaponType> {
    using W = hivebreak::mission::WeaponType;
    static constexpr std::array<std::pair<std::string_view, W>, 9> values{{
        {"Handgun", W::Handgun}, {"Machinegun", W::Machinegun}, {"Flamethrower", W::Flamethrower},
        {"GrenadeLauncher", W::GrenadeLauncher}, {"Lasergun", W::Lasergun}, {"Magnum", W::Magnum},
        {"Minigun", W::Minigun}, {"RocketLauncher", W::RocketLauncher}, {"Shotgun", W::Shotgun}}};
};

template <> struct engine::RecordTraits<hivebreak::mission::EnemyWave> {
    static void describe(RecordBuilder<hivebreak::mission::EnemyWave>& r);
};
template <> struct engine::RecordTraits<hivebreak::mission::Unlocked> {
    static void describe(RecordBuilder<hivebreak::mission::Unlocked>& r);
};
template <> struct engine::RecordTraits<hivebreak::mission::EnemyList> {
    static void describe(RecordBuilder<hivebreak::mission::EnemyList>& r);
};
