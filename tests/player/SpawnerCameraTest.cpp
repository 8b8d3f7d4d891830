/*
 * Tests how the spawner picks and places the character, and how the camera centres on the arena
 * and shakes. The spawner takes its choice from a stored preference and its place from the level,
 * so both are set up before it is spawned; the camera likewise takes its centre from the tile map.
 * Two small fixtures extend the arena with the spawning and lookup helpers. The shake tests
 * trigger a shake from a separate object and compare the camera's position before and after some
 * steps.
 */
#include "engine/render/Camera.h"
#include "platform/PreferenceStore.h"
#include "player/CameraFollow.h"
#include "player/CameraShake.h"
#include "player/PlayerSpawner.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "player/PlayerArena.h"
#include "player/ScreenShake.h"
#include "progress/Settings.h"

namespace {

using hbtest::PlayerArena;

// Extends the arena with the spawner in place of character(), so the inherited player, script and
// mover stay null and the tests find the character by its tag.
class Spawner : public PlayerArena {
protected:
    // The real spawner at (50, 40), after the preference "Character" is set.
    void spawnWith(const std::string& name) {
        // An empty name leaves the preference alone, which lets a test cover the case where no
        // choice was ever stored.
        if (!name.empty()) platform::PreferenceStore::instance().setString("Character", name);
        spawn("Prefabs/Mission/PlayerSpawner", {50, 40, 0});
    }
    std::string spawned() {
        engine::SceneObject* p = engine().findWithTag("Player");
        // Returning a word when nobody is there turns a missing character into a readable mismatch
        // and not a null access.
        return p ? p->getComponent<hivebreak::PlayerScript>()->CharacterName : "none";
    }
};

TEST_F(Spawner, PlacesTheChosenCharacterAndLillithForAnUnknownName) {
    struct Case { const char* stored; const char* placed; };
    const Case cases[] = {{"Commando", "Commando"}, {"Robot", "Robot"}, {"Scientist", "Scientist"},
                          {"Dude", "Lillith"}, {"", "Lillith"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The character of the previous row has to be gone, and a step run, before the next spawn;
        // otherwise the lookup by tag could find the old one. The key is deleted so that the last
        // row starts with nothing stored.
        for (auto* old : engine().findAllWithTag("Player")) old->remove();
        platform::PreferenceStore::instance().deleteKey("Character");
        tick();
        spawnWith(c.stored);
        EXPECT_EQ(spawned(), c.placed);
        // The log holds the stored name even when Lillith is placed in its stead.
        EXPECT_TRUE(log.contains(std::string("the selected character is ") + c.stored));
    }
}

TEST_F(Spawner, AGuardMissionPlacesTheAllyOnTheSameSpot) {
    // The mode is set before the spawner comes up, since that is when it decides whether to place
    // the ally too.
    manager->selectedMode = hivebreak::ChallengeManager::LevelMode::BodyGuard;
    manager->goalTime = 60.0f; // a guard mission is won when its clock runs up to this
    spawnWith("Lillith");
    engine::SceneObject* player = engine().findWithTag("Player");
    engine::SceneObject* buddy = engine().findWithTag("Buddy");
    ASSERT_TRUE(player && buddy);
    EXPECT_EQ(player->transform().position(), buddy->transform().position());
    EXPECT_TRUE(buddy->getComponent<engine::render::Sprite>()->enabled()) << "the ally is in view from the start";
    seconds(1.0f);
    EXPECT_EQ(buddy->getComponent<engine::anim::Animator>()->currentState(), "Buddy_Run");
    EXPECT_EQ(buddy->transform().position(), player->transform().position()) << "no control moves the ally";

    // An enemy reaching the ally fails the mission as the character's death would.
    engine::SceneObject* enemy = build(R"({ "name": "Enemy", "tag": "Enemy", "layer": "Enemy", "position": [400, 300],
        "components": [ { "type": "Rigidbody2D", "bodyType": "Kinematic" }, { "type": "BoxCollider2D", "size": [8, 8], "isTrigger": true } ] })");
    // The two stand on the same spot, so the character is moved away first; otherwise the enemy
    // would touch both and the cause of the failure would be unclear.
    player->transform().setPosition({200, 40, 0});
    seconds(0.3f);
    enemy->transform().setPosition(buddy->transform().position());
    ticks(2);
    EXPECT_FALSE(buddy->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(manager->isGameFailed);
}

TEST_F(Spawner, ADelayedSpawnWaitsItsTime) {
    auto t = prefab("Prefabs/Mission/PlayerSpawner");
    ASSERT_TRUE(t);
    // The copy is made inactive so that the delay can be changed before the spawner starts.
    // Switching it on is what begins the wait.
    engine::SceneObject& copy = engine().instantiate(t->root(), {50, 40, 0}, {}, nullptr, false);
    copy.getComponent<hivebreak::PlayerSpawner>()->delayToSpawn = 0.5f;
    copy.setActive(true);
    EXPECT_FALSE(engine().findWithTag("Player"));
    // The 0.6 s are just past the delay of 0.5 s.
    seconds(0.6f);
    EXPECT_TRUE(engine().findWithTag("Player"));
}

TEST_F(Spawner, StandsOnTheLevelsSpawnPointWhenTheArenaMarksOne) {
    ASSERT_TRUE(build(R"({ "name": "Level", "tag": "Map", "components": [ { "type": "ChallengeManager" } ],
        "children": [ { "name": "Tilemap",
        "components": [ { "type": "TileMap", "TileWidth": 12, "TileHeight": 12, "arena": [
          "#######",
          "#.....#",
          "#...S.#",
          "#######" ] } ] } ] })"));
    level->setActive(false); // the level above is the one the spawner must find
    spawnWith("Commando");
    engine::SceneObject* player = engine().findWithTag("Player");
    ASSERT_TRUE(player);
    // The mark is in column 4, so the tile starts at x = 48 and its middle is at 54. The spawner
    // itself stands at x = 50, which shows that the mark takes precedence.
    EXPECT_FLOAT_EQ(player->transform().position().x, 4 * 12 + 6) << "the middle of the marked tile";
    // The floor row's top is at y = 12, and a standing character's centre is 12 above that, at 24.
    // One unit of slack allows for a start slightly above the floor.
    EXPECT_NEAR(player->transform().position().y, 12 + 12, 1.0f) << "just above its floor";
    seconds(0.5f);
    EXPECT_TRUE(player->getComponent<platform::CharacterMover2D>()->isGrounded());
    EXPECT_NEAR(player->transform().position().y, 12 + 12, 0.01f) << "standing on the floor of its tile";
}

// Gives the camera tests a lookup by tag, made anew on each call so that no pointer is kept.
class ArenaCamera : public PlayerArena {
protected:
    engine::SceneObject* camera() { return engine().findWithTag("MainCamera"); }
};

TEST_F(ArenaCamera, CentresOnTheArenaAndGlidesBackAfterAShake) {
    // The arena is 20 x 10 tiles of 12.
    ASSERT_TRUE(spawn("Prefabs/Mission/MainCamera"));
    tick();
    // Half of 20 * 12 and half of 10 * 12 give (120, 60); the camera sits at z = -10, in front of
    // the scene.
    EXPECT_EQ(camera()->transform().position(), engine::Vec3(120, 60, -10));

    hivebreak::Settings::setScreenshakePref(1);
    engine::SceneObject& gun = engine().createObject("Gun");
    auto* shake = gun.addComponent<hivebreak::ScreenShake>();
    shake->intensity = 4.0f;
    shake->degradation = 0.8f;
    shake->setCameraShake();
    tick();
    EXPECT_NE(camera()->transform().position(), engine::Vec3(120, 60, -10));
    // The shake dies down and the camera returns gradually, so the check allows a small remainder
    // and not an exact match.
    seconds(1.5f);
    EXPECT_LT(engine::Vec3::distance(camera()->transform().position(), engine::Vec3(120, 60, -10)), 0.05f);
}

TEST_F(ArenaCamera, ATwentyByTwelveMapOfSixteenPixelTiles) {
    auto* map = level->find("Tilemap")->getComponent<hivebreak::TileMap>();
    // The size is changed before the camera is spawned, because the position is checked without a
    // step in between: 20 * 16 / 2 = 160 and 12 * 16 / 2 = 96.
    map->Columns = 20;
    map->Rows = 12;
    map->TileWidth = map->TileHeight = 16.0f;
    ASSERT_TRUE(spawn("Prefabs/Mission/MainCamera"));
    EXPECT_EQ(camera()->transform().position(), engine::Vec3(160, 96, -10));
}

TEST_F(ArenaCamera, NoShakeWithTheOptionOffOrWhilePaused) {
    ASSERT_TRUE(spawn("Prefabs/Mission/MainCamera"));
    tick();
    const engine::Vec3 centre = camera()->transform().position();
    engine::SceneObject& gun = engine().createObject("Gun");
    auto* shake = gun.addComponent<hivebreak::ScreenShake>();
    shake->intensity = 4.0f;

    hivebreak::Settings::setScreenshakePref(0);
    shake->setCameraShake();
    ticks(3);
    EXPECT_EQ(camera()->transform().position(), centre);

    hivebreak::Settings::setScreenshakePref(1);
    // At a time scale of zero the steps still run but the camera holds still. The shake asked for
    // in the pause is not lost: it shows in the first step after the scale is back at 1.
    engine().time().setTimeScale(0.0f);
    shake->setCameraShake();
    ticks(3);
    EXPECT_EQ(camera()->transform().position(), centre) << "the paused game holds the camera";
    engine().time().setTimeScale(1.0f);
    tick();
    EXPECT_NE(camera()->transform().position(), centre);
}

TEST_F(ArenaCamera, TheOneFrameShakeSpendsItsStrengthAtOnce) {
    engine::SceneObject& o = engine().createObject("Shaker");
    auto* shake = o.addComponent<hivebreak::CameraShake>();
    shake->SetShakeValues(3.0f, 1.0f, {0, 1});
    tick();
    EXPECT_LE(shake->currentIntensity, 0.0f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 0.0f) << "only along the direction";
    const float y = o.transform().position().y;
    // The offset may take just these four values, two sizes in either direction, so a shake of any
    // strength in between would fail here.
    EXPECT_TRUE(y == 6.0f || y == 2.0f || y == -2.0f || y == -6.0f) << y;
}

} // namespace
