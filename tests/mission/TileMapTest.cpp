/*
 * Loads a tiny level and checks what its tile map builds from the arena: grid size, named points,
 * tile sprites and merged wall boxes that physics objects can rest on. The level's mission manager
 * is read as well, first for the values it was loaded with and then for the music a separate scene
 * object hands to it.
 */
#include "EngineFixture.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider2D.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Sprite.h"
#include "audio/ChallengeMusicLoader.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "progress/Achievements.h"

namespace {

using engine::Vec2;
using hivebreak::TileMap;

class TileMapTest : public hbtest::EngineFixture {
protected:
    // The render loaders and physics are installed before the level is loaded and instantiated. A
    // failed assertion here ends the set-up, and the test framework then skips the test body, so
    // tests can use level and map without checking them.
    void SetUp() override {
        engine::render::RenderSetup::installLoaders(engine());
        ASSERT_TRUE(engine::physics::PhysicsSetup::install(engine()).ok());
        auto t = engine().resources().load<engine::Template>("Prefabs/Levels/Test/Tiny");
        ASSERT_TRUE(t.ok()) << t.error().describe();
        level = &engine().instantiate(*t.value());
        map = level->find("Tilemap")->getComponent<TileMap>();
    }
    engine::SceneObject* level = nullptr;
    TileMap* map = nullptr;
};

TEST_F(TileMapTest, ReadsTheArenaAndItsPoints) {
    EXPECT_EQ(map->Rows, 6);
    EXPECT_EQ(map->Columns, 10);
    EXPECT_EQ(map->spawnPoint, Vec2(1, 1));
    EXPECT_EQ(map->portalPoints, (std::vector<Vec2>{{3, 2}, {3, 4}, {6, 4}})) << "configured points first";
    EXPECT_EQ(map->weaponSpawnPoints, (std::vector<Vec2>{{5, 1}}));
    EXPECT_EQ(map->waypoints, (std::vector<Vec2>{{7, 3}, {2, 3}})) << "waypoints in number order";
    // A tile measures 11.99 units here: point (3, 2) lands at 3 * 11.99 = 35.97 and 2 * 11.99 =
    // 23.98, and the middle of ten columns is 5 * 11.99 = 59.95.
    engine::Vec3 p = map->toWorld(map->portalPoints[0]);
    EXPECT_NEAR(p.x, 35.97f, 1e-4);
    EXPECT_NEAR(p.y, 23.98f, 1e-4);
    EXPECT_NEAR(map->center().x, 59.95f, 1e-4);
}

TEST_F(TileMapTest, SolidTilesBecomeSpritesAndMergedWalls) {
    engine::SceneObject* walls = level->find("Tilemap/Walls");
    ASSERT_TRUE(walls);
    EXPECT_TRUE(walls->compareTag("Wall"));
    auto* collider = walls->getComponent<engine::physics::TileMapCollider2D>();
    ASSERT_TRUE(collider);
    tick();
    EXPECT_LE(collider->rectangles().size(), 6u) << "a frame of walls and a platform in a few boxes";
    int tiles = 0, tops = 0;
    for (auto* s : level->find("Tilemap/Tiles")->getComponentsInChildren<engine::render::Sprite>()) {
        ++tiles;
        tops += s->frame == 1 ? 1 : 0;
    }
    // 32 sprites: two full rows of 10, two side walls over the 4 rows between them, 3 platform
    // tiles and 1 decoration.
    EXPECT_EQ(tiles, 10 + 10 + 4 * 2 + 3 + 1) << "walls, platform and decoration";
    EXPECT_EQ(tops, 10 + 2 * 0 + 8) << "the floor and the wall tops under air show their top face";

    // A crate dropped over the floor comes to rest on it, not in it.
    auto crate = engine().resources().load<engine::Template>("Prefabs/Physics/Crate");
    ASSERT_TRUE(crate.ok());
    auto& c = engine().instantiate(*crate.value(), {80, 40, 0}, {});
    for (int i = 0; i < 90; ++i) tick();
    // The floor is one tile high, and the crate's position settles about 4 units above its top. A
    // crate that sank into the floor by more than 0.6 would fail.
    EXPECT_NEAR(c.transform().position().y, map->TileHeight + 4, 0.6f);
}

TEST_F(TileMapTest, FindsThePlayerHalfASecondAfterCreation) {
    auto& hero = engine().createObject("Hero");
    hero.setTag("Player");
    EXPECT_FALSE(map->player);
    // Sixteen ticks at thirty a second are just over half a second. The object is named Hero, so
    // it is the tag that lets the map find it.
    for (int i = 0; i < 16; ++i) tick();
    EXPECT_EQ(map->player.get(), &hero);
}

} // namespace

namespace {

TEST_F(TileMapTest, TheLevelCarriesItsMissionData) {
    using hivebreak::ChallengeManager;
    auto* m = level->getComponent<ChallengeManager>();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->selectedMode, ChallengeManager::LevelMode::TimeLimit);
    EXPECT_EQ(m->goalKills, 10);
    // Flea is listed twice on purpose of the comparison: the list must keep both its order and its
    // duplicates.
    EXPECT_EQ(m->selectedEnemies, (std::vector<ChallengeManager::EnemyType>{ChallengeManager::EnemyType::Flea,
                                                                           ChallengeManager::EnemyType::Worm,
                                                                           ChallengeManager::EnemyType::Flea}));
    EXPECT_EQ(m->selectedWeapons.back(), ChallengeManager::WeaponType::Lasergun);
    EXPECT_EQ(hivebreak::Achievements::name(m->achievementID), "FlameThrower");
    // Asserted before indexing, because reading the first element of an empty list is undefined.
    ASSERT_EQ(m->enemyList.size(), 1u);
    EXPECT_EQ(m->enemyList[0].maxEnemies, 4);
    ASSERT_EQ(m->enemyList[0].enemies.size(), 1u);
    EXPECT_EQ(m->enemyList[0].enemies[0]->name(), "Leaf");
    EXPECT_TRUE(m->victoryMusic);
    EXPECT_FALSE(m->defeatMusic);
    EXPECT_EQ(ChallengeManager::name(ChallengeManager::LevelMode::PortalTouch), "PortalTouch");
    EXPECT_EQ(ChallengeManager::name(ChallengeManager::ChallengeResult::cleared), "cleared");
}

} // namespace

namespace {

TEST_F(TileMapTest, TheMissionSceneHandsItsMusicToTheManager) {
    auto tpl = templateFrom(R"({"name": "Music", "components": [
        {"type": "ChallengeMusicLoader", "defeat": "Sounds/Test/Crash", "victory": "Sounds/Test/Blip"}]})");
    ASSERT_TRUE(tpl);
    engine().instantiate(*tpl);
    // The loader sits on an object of its own, outside the level, and one frame is enough for it
    // to reach the manager and set both tracks.
    tick();
    auto* m = level->getComponent<hivebreak::ChallengeManager>();
    EXPECT_EQ(m->defeatMusic.path(), "Sounds/Test/Crash");
    EXPECT_EQ(m->victoryMusic.path(), "Sounds/Test/Blip");
}

} // namespace
