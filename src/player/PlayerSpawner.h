#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Template.h"

namespace hivebreak {

class ChallengeManager;

// Places the character chosen in the menus (and the guarded ally in guard missions) at its
// own position when the mission scene starts; a level whose arena marks a spawn point ('S')
// moves the spawner there first.
class PlayerSpawner : public engine::Component {
public:
    engine::AssetRef<engine::Template> lillithPrefab;
    engine::AssetRef<engine::Template> alienPrefab;
    engine::AssetRef<engine::Template> robotPrefab;
    engine::AssetRef<engine::Template> dudePrefab; // stored as "Commando"
    engine::AssetRef<engine::Template> scientistPrefab;
    engine::AssetRef<engine::Template> colonelPrefab;
    engine::AssetRef<engine::Template> buddytoSpawn;
    engine::AssetRef<engine::Template> playerToSpawn; // chosen at creation
    engine::ComponentRef<ChallengeManager> manager;
    float delayToSpawn = 0.0f; // seconds; 0 or less places at once

    static void describe(engine::ClassBuilder<PlayerSpawner>& c);
    void onCreate() override;

    // playerToSpawn from the preference "Character" (empty for an unknown name).
    void setActiveCharacter();
    // Places the characters (the delayed path).
    void spawnPlayer();
};

} // namespace hivebreak
