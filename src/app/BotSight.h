#pragma once
#include <vector>

#include "engine/Tags.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace app {

// What the bot sees of the arena this frame, gathered in one walk over the live objects:
// the mission root, the character, the guarded ally, enemies and their shots, orbs and free
// weapon capsules, each in scene order (the order a search by tag finds them in).
class BotSight {
public:
    BotSight();

    // Looks again; the lists hold until the next call (nothing may be removed in between).
    void look(engine::Engine& engine);

    engine::SceneObject* map = nullptr;    // the first object tagged "Map"
    engine::SceneObject* player = nullptr; // the first object tagged "Player"
    engine::SceneObject* buddy = nullptr;  // the first object tagged "Buddy" (guard missions only)
    std::vector<engine::SceneObject*> enemies;    // tagged "Enemy", portals among them
    std::vector<engine::SceneObject*> enemyShots; // tagged "EnemyAmmo"
    std::vector<engine::SceneObject*> orbs;       // tagged "Orb"
    std::vector<engine::SceneObject*> capsules;   // scene roots named "...Capsule..."

private:
    engine::Tag mapTag_, playerTag_, buddyTag_, enemyTag_, enemyShotTag_, orbTag_;
};

} // namespace app
