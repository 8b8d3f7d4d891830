/*
 * Runs a full level for 1800 frames and checks each flyer and woodlouse after every one,
 * collecting the names it meets. Level, map and manager are wired first, then the portals are
 * opened, and the bounds come from the map's tile counts and sizes.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "enemies/FlyerScript.h"
#include "enemies/OnisScript.h"
#include "engine/physics/Physics2D.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"

namespace {

using hivebreak::ChallengeManager;

// Jungle 4 left to its portals for a minute with only the flyers and the woodlouse, the player
// standing at the spawn point: every kind comes out and none leaves the arena or ends up in
// its stone.
class FlyersInPlayTest : public hbtest::GameFixture {};

TEST_F(FlyersInPlayTest, FlyersAndWoodliceStayInsideTheArenaAndOutOfItsWalls) {
    spawn("Prefabs/Audio/AudioManager");
    spawn("Prefabs/Mission/EnemyExplosionPool");
    spawn("Prefabs/Mission/BloodPool");
    engine::SceneObject* level = spawn("Prefabs/Levels/Mayan/03");
    ASSERT_NE(level, nullptr);
    auto* manager = level->getComponent<ChallengeManager>();
    auto* map = level->find("Tilemap")->getComponent<hivebreak::TileMap>();
    using hivebreak::mission::EnemyType;
    // Kinds and cap are set before EnableEnemyPortals(), so the portals work with them from the
    // start.
    manager->selectedEnemies = {EnemyType::Flying, EnemyType::FlyingFollows, EnemyType::Onis};
    manager->maximumEnemies = 6;
    engine::SceneObject& player = engine().createObject("Player");
    player.setTag("Player");
    player.transform().setPosition(map->toWorld(map->spawnPoint) + engine::Vec3(6, 8, 0));
    manager->isGamePlaying = true;
    manager->EnableEnemyPortals();

    const float right = map->TileWidth * static_cast<float>(map->Columns);
    const float top = map->TileHeight * static_cast<float>(map->Rows);
    const engine::LayerMask ground = engine::Layers::table().mask({"Ground"});
    std::set<std::string> seen;
    // ASSERT_ inside a lambda only leaves the lambda, so the loop below has to ask
    // HasFatalFailure() itself; without that a single stray enemy could be reported again on each
    // remaining frame.
    auto check = [&](engine::Component& c, int frame) {
        const engine::Vec3 at = c.transform().position();
        const std::string& name = c.object().name();
        seen.insert(name);
        ASSERT_GT(at.x, 0.0f) << name << " left the arena at frame " << frame;
        ASSERT_LT(at.x, right) << name << " left the arena at frame " << frame;
        ASSERT_GT(at.y, 0.0f) << name << " fell out at frame " << frame;
        ASSERT_LT(at.y, top) << name << " flew out at frame " << frame;
        // A ray of length 0 asks whether the centre point itself lies in Ground stone; a body that
        // only touches a wall passes.
        ASSERT_FALSE(engine::physics::Physics2D::raycast(at.xy(), {0, -1}, 0.0f, ground))
            << name << " is inside a wall at frame " << frame;
    };
    for (int i = 0; i < 1800; ++i) {
        tick();
        for (auto* f : engine().findComponents<hivebreak::FlyerScript>()) check(*f, i);
        for (auto* o : engine().findComponents<hivebreak::OnisScript>()) check(*o, i);
        if (HasFatalFailure()) return;
    }
    // FlyerScript finds both flying kinds, so two searches cover three names; the sets must match
    // exactly, so a kind that never came out fails the test.
    EXPECT_EQ(seen, (std::set<std::string>{"Flying(Clone)", "FlyingFollows(Clone)", "Onis(Clone)"}));
}

} // namespace
