/*
 * Picks a character template from a saved preference and instantiates it at the spawner's own
 * position. onCreate moves the spawner to the arena's spawn point if there is one, resolves the
 * choice, then places the character at once or after a delay. The position and the mission's buddy
 * are looked up only when the spawn runs, so on the delayed path changes made in between count.
 */
#include "player/PlayerSpawner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(PlayerSpawner);

namespace {
// Characters are 24 pixels tall with their position at the centre.
constexpr float kCharacterHalfHeight = 12.0f;
} // namespace

void PlayerSpawner::describe(engine::ClassBuilder<PlayerSpawner>& c) {
    using P = PlayerSpawner;
    c.field("lillithPrefab", &P::lillithPrefab).field("alienPrefab", &P::alienPrefab).field("robotPrefab", &P::robotPrefab);
    c.field("dudePrefab", &P::dudePrefab).field("scientistPrefab", &P::scientistPrefab);
    c.field("colonelPrefab", &P::colonelPrefab).field("buddytoSpawn", &P::buddytoSpawn);
    c.field("delayToSpawn", &P::delayToSpawn);
    c.method("setActiveCharacter", &P::setActiveCharacter).method("spawnPlayer", &P::spawnPlayer);
}

void PlayerSpawner::onCreate() {
    manager = ChallengeManager::find();
    // The level's arena marks where the character starts; the spawner stands there.
    if (ChallengeManager* m = manager.get(); m && m->map && m->map->hasSpawnPoint)
        transform().setPosition(m->map->spawnPosition(kCharacterHalfHeight));
    // Must come before the spawn, which can follow at once and reads playerToSpawn.
    setActiveCharacter();
    if (delayToSpawn > 0.0f) invoke("spawnPlayer", delayToSpawn);
    else spawnPlayer();
    // The marker sprite is for editing only.
    if (auto* marker = getComponent<engine::render::Sprite>()) marker->setEnabled(false);
}

void PlayerSpawner::setActiveCharacter() {
    const std::string name = platform::PreferenceStore::instance().getString("Character");
    engine::Log::message("the selected character is " + name);
    const std::pair<const char*, engine::AssetRef<engine::Template>*> choices[] = {
        {"Lillith", &lillithPrefab}, {"Alien", &alienPrefab}, {"Robot", &robotPrefab},
        {"Commando", &dudePrefab}, {"Scientist", &scientistPrefab}, {"Colonel", &colonelPrefab}};
    // Clearing first leaves an unknown name with an empty choice instead of keeping an earlier
    // one.
    playerToSpawn = {};
    for (const auto& [characterName, prefab] : choices)
        if (name == characterName) playerToSpawn = *prefab;
}

void PlayerSpawner::spawnPlayer() {
    // An empty choice falls back to Lillith; if that prefab is empty too, no character is placed.
    if (!playerToSpawn) playerToSpawn = lillithPrefab;
    engine::Engine& e = engine::Engine::instance();
    const engine::Vec3 at = transform().position();
    if (playerToSpawn) e.instantiate(*playerToSpawn, at, {});
    ChallengeManager* m = manager.get();
    // The buddy shares the player's position and does not depend on a player having been placed.
    if (m && m->hasBuddy() && buddytoSpawn)
        e.instantiate(*buddytoSpawn, at, {});
}

} // namespace hivebreak
