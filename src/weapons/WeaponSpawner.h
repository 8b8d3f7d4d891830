#pragma once
#include <optional>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"
#include "mission/MissionTypes.h"
#include "progress/Achievements.h"

namespace hivebreak {

class ChallengeManager;
class TileMap;

// Drops weapon capsules at the level's weapon points, one at a time, at a steady rate.
class WeaponSpawner : public engine::Component {
public:
    using WeaponType = mission::WeaponType;
    // The template of one weapon kind.
    struct WeaponPrefab {
        WeaponType weapon = WeaponType::Handgun;
        engine::AssetRef<engine::Template> weaponPrefab;
    };

    std::vector<WeaponPrefab> prefabs;
    engine::AssetRef<engine::Template> capsule;   // carries WeaponPickup
    engine::AssetRef<engine::Template> explosion; // shown where a capsule lands; may be empty
    float spawnRate = 10.0f;       // seconds between two drop attempts
    float initialWaitTime = 3.0f;  // seconds before the first
    // The weapons this mission drops; repeated entries weigh the draw.
    std::vector<engine::AssetRef<engine::Template>> prefabsInUse;
    engine::ComponentRef<ChallengeManager> manager;
    engine::ComponentRef<TileMap> map;

    static void describe(engine::ClassBuilder<WeaponSpawner>& c);
    // The weapon an unlockable item is, if it is one (endless runs drop the unlocked ones).
    static std::optional<mission::WeaponType> weaponOfUnlock(Achievements::ID id);
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    // One drop attempt (nothing while a capsule waits).
    void spawnWeapon();
    // One drop.
    void chooseWeaponToSpawn();
    // The template of the first entry of `prefabs` of kind `wType`, or none.
    engine::AssetRef<engine::Template> findPrefab(WeaponType wType) const;

private:
    void fillPrefabsInUse();
};

} // namespace hivebreak

template <> struct engine::RecordTraits<hivebreak::WeaponSpawner::WeaponPrefab> {
    static void describe(RecordBuilder<hivebreak::WeaponSpawner::WeaponPrefab>& r);
};
