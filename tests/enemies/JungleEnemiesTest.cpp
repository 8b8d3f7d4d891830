#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "enemies/EnemyLife.h"
#include "enemies/WalkerScript.h"
#include "engine/physics/Physics2D.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"

namespace {

using hivebreak::ChallengeManager;

// A real jungle mission left to its portals for half a minute, with the player standing at
// the spawn point: enemies keep coming and stay in the arena, on their feet, out of the walls.
class JungleEnemiesTest : public hbtest::GameFixture {};

TEST_F(JungleEnemiesTest, WalkersStayInsideTheArenaAndOutOfItsWalls) {
    spawn("Prefabs/Audio/AudioManager");
    spawn("Prefabs/Mission/EnemyExplosionPool");
    spawn("Prefabs/Mission/BloodPool");
    engine::SceneObject* level = spawn("Prefabs/Levels/Mayan/01");
    ASSERT_NE(level, nullptr);
    auto* manager = level->getComponent<ChallengeManager>();
    auto* map = level->find("Tilemap")->getComponent<hivebreak::TileMap>();
    manager->goalTime = 1000.0f;
    manager->maximumEnemies = 8;
    engine::SceneObject& player = engine().createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(map->toWorld(map->spawnPoint) + engine::Vec3(6, 8, 0));
    manager->isGamePlaying = true;
    manager->EnableEnemyPortals();

    const float right = map->TileWidth * static_cast<float>(map->Columns);
    const float top = map->TileHeight * static_cast<float>(map->Rows);
    const engine::LayerMask ground = engine::Layers::table().mask({"Ground"});
    int frames = 0, grounded = 0, mostAlive = 0;
    for (int i = 0; i < 900; ++i) {
        tick();
        mostAlive = std::max(mostAlive, manager->activeEnemies);
        for (auto* walker : engine().findComponents<hivebreak::WalkerScript>()) {
            const engine::Vec3 at = walker->transform().position();
            ASSERT_GT(at.x, 0.0f) << walker->object().name() << " left the arena at frame " << i;
            ASSERT_LT(at.x, right) << walker->object().name() << " left the arena at frame " << i;
            ASSERT_GT(at.y, 0.0f) << walker->object().name() << " fell out at frame " << i;
            ASSERT_LT(at.y, top) << walker->object().name() << " flew out at frame " << i;
            ASSERT_FALSE(engine::physics::Physics2D::raycast(at.xy(), {0, -1}, 0.0f, ground))
                << walker->object().name() << " is inside a wall at frame " << i;
            ++frames;
            grounded += walker->controller->isGrounded() ? 1 : 0;
        }
    }
    EXPECT_EQ(mostAlive, 8) << "the portals fill the arena up to its cap";
    EXPECT_GT(grounded * 2, frames) << "walkers should mostly walk, not fall";
}

} // namespace
