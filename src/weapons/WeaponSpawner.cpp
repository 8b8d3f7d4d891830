/*
 * Builds a list of weapon templates once at creation, then draws from it for each capsule it
 * drops. Normal missions try a drop on a repeating timer through spawnWeapon, while in the
 * tutorial onFrame turns a request into one delayed drop. Both routes end in chooseWeaponToSpawn,
 * which picks a template and a map point and hands the template to the capsule's WeaponPickup. The
 * manager's isWeaponWaitingPickup links them: normally it means a capsule is out, in the tutorial
 * it means a drop is wanted.
 */
#include "weapons/WeaponSpawner.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/TemplatePool.h"
#include "progress/Achievements.h"
#include "progress/Settings.h"
#include "weapons/WeaponPickup.h"

namespace hivebreak {

HB_COMPONENT(WeaponSpawner);

namespace {
using WeaponType = mission::WeaponType;
// A handgun entry counts three times in the draw.
constexpr int kHandgunWeight = 3;
constexpr int kExplosionPool = 2;

} // namespace

void WeaponSpawner::describe(engine::ClassBuilder<WeaponSpawner>& c) {
    using S = WeaponSpawner;
    c.field("prefabs", &S::prefabs).field("capsule", &S::capsule).field("explosion", &S::explosion);
    c.field("spawnRate", &S::spawnRate).field("initialWaitTime", &S::initialWaitTime);
    c.method("spawnWeapon", &S::spawnWeapon).method("chooseWeaponToSpawn", &S::chooseWeaponToSpawn);
}

void WeaponSpawner::onCreate() {
    if (auto* sprite = getComponent<engine::render::Sprite>()) sprite->setEnabled(false);
    platform::TemplatePool::instance().createPool(explosion, kExplosionPool);
    prefabsInUse.clear();
    manager = ChallengeManager::find();
    // The map is searched for below the manager's object, so without a manager there is neither a
    // map nor a draw list, and nothing drops.
    if (ChallengeManager* m = manager.get())
        if (auto* tiles = m->object().find("Tilemap")) map = tiles->getComponent<TileMap>();
    fillPrefabsInUse();
}

// Ids without a case give nullopt, which fillPrefabsInUse skips. No case returns Handgun, and that
// is what keeps it out of endless runs.
std::optional<mission::WeaponType> WeaponSpawner::weaponOfUnlock(Achievements::ID id) {
    using I = Achievements::ID;
    switch (id) {
    case I::FlameThrower: return WeaponType::Flamethrower;
    case I::GrenadeLauncher: return WeaponType::GrenadeLauncher;
    case I::Laser: return WeaponType::Lasergun;
    case I::Machinegun: return WeaponType::Machinegun;
    case I::Magnum: return WeaponType::Magnum;
    case I::Minigun: return WeaponType::Minigun;
    case I::RocketLauncher: return WeaponType::RocketLauncher;
    case I::Shotgun: return WeaponType::Shotgun;
    default: return std::nullopt;
    }
}
void WeaponSpawner::fillPrefabsInUse() {
    if (!manager) return;
    if (manager->isEndless()) {
        // Endless runs drop every unlocked weapon, never the handgun.
        for (const auto& [name, id] : engine::EnumTraits<Achievements::ID>::values) {
            auto kind = weaponOfUnlock(id);
            // The enum entry's name is also the settings key; a status other than 1 leaves the
            // weapon out.
            if (!kind || Settings::getWeaponStatus(std::string(name)) != 1) continue;
            if (auto t = findPrefab(*kind)) prefabsInUse.push_back(t);
        }
        return;
    }
    for (WeaponType kind : manager->selectedWeapons) {
        auto t = findPrefab(kind);
        if (!t) continue;
        // With Handgun and Shotgun selected the list holds four entries, three of them the
        // handgun.
        const int copies = kind == WeaponType::Handgun ? kHandgunWeight : 1;
        for (int i = 0; i < copies; ++i) prefabsInUse.push_back(t);
    }
}

void WeaponSpawner::onEnable() {
    // A rate of zero or less starts no timer, so only the tutorial route can drop.
    if (spawnRate > 0.0f) invokeRepeating("spawnWeapon", initialWaitTime, spawnRate);
}

void WeaponSpawner::onFrame() {
    if (!manager) return;
    // The request is cleared in the same frame, or each following frame would queue another drop.
    if (manager->isTutorial && manager->isWeaponWaitingPickup) {
        invoke("chooseWeaponToSpawn", 3.0f);
        manager->isWeaponWaitingPickup = false;
    }
    if (manager->isGameDone) object().remove();
}

// A refused attempt is not retried before the next timer tick. With the default values an
// untouched capsule goes after 8 s, ahead of the next attempt at 10 s.
void WeaponSpawner::spawnWeapon() {
    if (manager && manager->isGamePlaying && !manager->isWeaponWaitingPickup && !manager->isTutorial &&
        !prefabsInUse.empty())
        chooseWeaponToSpawn();
}

void WeaponSpawner::chooseWeaponToSpawn() {
    // Checked again because the tutorial's delayed call does not pass through spawnWeapon.
    if (!manager || prefabsInUse.empty()) return;
    engine::Engine& e = engine::Engine::instance();
    const int count = static_cast<int>(prefabsInUse.size());
    // The weapon last put in the hand is drawn again only when nothing else can be.
    const bool anotherExists = std::any_of(prefabsInUse.begin(), prefabsInUse.end(),
                                           [&](const auto& t) { return !(t == manager->lastSpawnedWeapon); });
    int i = e.random().range(0, count);
    // Redraws until the weapon differs from the last one. Without anotherExists, a list holding
    // only the last weapon would loop forever. After a handgun, a list of three handguns and a
    // shotgun can only give the shotgun.
    while (anotherExists && prefabsInUse[static_cast<std::size_t>(i)] == manager->lastSpawnedWeapon)
        i = e.random().range(0, count);

    // Stays false in the tutorial, where true would make onFrame schedule a further drop.
    manager->isWeaponWaitingPickup = !manager->isTutorial;
    if (!map || map->weaponSpawnPoints.empty()) return;

    const auto& points = map->weaponSpawnPoints;
    const engine::Vec2 point = points[static_cast<std::size_t>(e.random().range(0, static_cast<int>(points.size())))];
    // Points are in tile units: x 3 with a tile width of 2 lands at 6.
    const engine::Vec3 at{point.x * map->TileWidth, point.y * map->TileHeight, 0.0f};
    auto& pools = platform::TemplatePool::instance();
    // WeaponPickup reads its template only when touched, so it can be set after the copy is taken.
    if (engine::SceneObject* copy = pools.take(capsule, at)) {
        if (auto* pickup = copy->getComponent<WeaponPickup>())
            pickup->weaponPrefab = prefabsInUse[static_cast<std::size_t>(i)];
    }
    if (explosion) pools.take(explosion, at, transform().rotation());
}

engine::AssetRef<engine::Template> WeaponSpawner::findPrefab(WeaponType wType) const {
    for (const auto& p : prefabs)
        if (p.weapon == wType) return p.weaponPrefab;
    // The empty reference tells fillPrefabsInUse to leave this kind out of the draw.
    return {};
}

} // namespace hivebreak

void engine::RecordTraits<hivebreak::WeaponSpawner::WeaponPrefab>::describe(
    RecordBuilder<hivebreak::WeaponSpawner::WeaponPrefab>& r) {
    using P = hivebreak::WeaponSpawner::WeaponPrefab;
    r.field("weapon", &P::weapon).field("weaponPrefab", &P::weaponPrefab);
}
