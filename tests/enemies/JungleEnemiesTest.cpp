/*
 * Lets a real level release its own enemies and checks after every frame that each one found is
 * within the map and not in Ground stone. startMission() builds the level and fills manager and
 * map, which expectInside() then reads. Each test afterwards sets its kinds or cap, opens the
 * portals and steps frames until the time is up or a check fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "GameFixture.h"
#include "enemies/EnemyLife.h"
#include "enemies/FlyerScript.h"
#include "enemies/OnisScript.h"
#include "enemies/WalkerScript.h"
#include "engine/physics/Physics2D.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"

namespace {

using hivebreak::ChallengeManager;
using hivebreak::mission::EnemyType;

// A real jungle mission left to its portals, with the player standing at the spawn point:
// enemies keep coming and stay in the arena, out of the walls.
class JungleEnemiesTest : public hbtest::GameFixture {
protected:
    void startMission(const std::string& level) {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        engine::SceneObject* root = spawn(level);
        ASSERT_NE(root, nullptr);
        manager = root->getComponent<ChallengeManager>();
        map = root->find("Tilemap")->getComponent<hivebreak::TileMap>();
        // Far beyond the 60 s of the longest test here, so the goal time is not reached while the
        // enemies are watched.
        manager->goalTime = 1000.0f;
        engine::SceneObject& player = engine().createObject("Player");
        player.setTag("Player");
        player.transform().setPosition(map->toWorld(map->spawnPoint) + engine::Vec3(6, 8, 0));
        manager->isGamePlaying = true;
    }
    // Fails the test when `c`'s object is out of the arena or inside its stone.
    void expectInside(const engine::Component& c, int frame) {
        // The map's lower left corner is at 0, 0, so tile size times tile count gives the far
        // edges.
        const float right = map->TileWidth * static_cast<float>(map->Columns);
        const float top = map->TileHeight * static_cast<float>(map->Rows);
        const engine::LayerMask ground = engine::Layers::table().mask({"Ground"});
        const engine::Vec3 at = c.transform().position();
        const std::string& name = c.object().name();
        ASSERT_GT(at.x, 0.0f) << name << " left the arena at frame " << frame;
        ASSERT_LT(at.x, right) << name << " left the arena at frame " << frame;
        ASSERT_GT(at.y, 0.0f) << name << " fell out at frame " << frame;
        ASSERT_LT(at.y, top) << name << " flew out at frame " << frame;
        ASSERT_FALSE(engine::physics::Physics2D::raycast(at.xy(), {0, -1}, 0.0f, ground))
            << name << " is inside a wall at frame " << frame;
    }

    // Both are null until startMission() has run.
    ChallengeManager* manager = nullptr;
    hivebreak::TileMap* map = nullptr;
};

TEST_F(JungleEnemiesTest, WalkersStayInsideTheArenaAndOutOfItsWalls) {
    startMission("Prefabs/Levels/Mayan/01");
    manager->maximumEnemies = 8;
    manager->EnableEnemyPortals();
    int frames = 0, grounded = 0, mostAlive = 0;
    for (int i = 0; i < 900; ++i) {
        tick();
        mostAlive = std::max(mostAlive, manager->activeEnemies);
        for (auto* walker : engine().findComponents<hivebreak::WalkerScript>()) {
            expectInside(*walker, i);
            ++frames;
            // Counts walker-frames: eight walkers alive in one frame add eight to frames, and one
            // each to grounded when standing.
            grounded += walker->controller->isGrounded() ? 1 : 0;
        }
        // A failed ASSERT_ in expectInside() only returns from that helper, so the loop has to
        // stop the test here.
        if (HasFatalFailure()) return;
    }
    // An exact match says the cap was reached and also never passed.
    EXPECT_EQ(mostAlive, 8) << "the portals fill the arena up to its cap";
    // More than half of the walker-frames must be on the ground. With no walkers at all this reads
    // 0 > 0 and fails, so an empty arena cannot pass.
    EXPECT_GT(grounded * 2, frames) << "walkers should mostly walk, not fall";
}

// Jungle 4 for a minute with only the flyers and the woodlouse: every kind comes out.
TEST_F(JungleEnemiesTest, FlyersAndWoodliceStayInsideTheArenaAndOutOfItsWalls) {
    startMission("Prefabs/Levels/Mayan/03");
    manager->selectedEnemies = {EnemyType::Flying, EnemyType::FlyingFollows, EnemyType::Onis};
    manager->maximumEnemies = 6;
    manager->EnableEnemyPortals();
    std::set<std::string> seen;
    // 1800 frames of 1/30 s are the minute, twice as long as the walkers get, and all three kinds
    // have to appear within it.
    for (int i = 0; i < 1800; ++i) {
        tick();
        for (auto* f : engine().findComponents<hivebreak::FlyerScript>()) {
            seen.insert(f->object().name());
            expectInside(*f, i);
        }
        for (auto* o : engine().findComponents<hivebreak::OnisScript>()) {
            seen.insert(o->object().name());
            expectInside(*o, i);
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Flying(Clone)", "FlyingFollows(Clone)", "Onis(Clone)"}));
}

} // namespace
