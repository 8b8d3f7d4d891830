/*
 * Builds a small level from JSON text, puts test bodies on chosen tiles and checks how crumbling
 * stones, quicksand and teleporters treat them. A hazard test calls startArena first, since it
 * fills level, manager and map, which the other helpers read. After that, cell turns a drawn tile
 * into a world position, walker puts a tagged body there, and the test advances time in frames or
 * seconds before it looks at the result. Two tests run no level and check only the errors
 * ObjectLoader gives for arenas it refuses.
 */
#include <memory>
#include <string>

#include "MissionFixture.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/ObjectLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "mission/Pressure.h"
#include "mission/Quicksand.h"
#include "mission/TeleportScript.h"
#include "mission/TileMap.h"
#include "platform/CharacterMover2D.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A small arena with every piece of furniture: a crumbling ledge, quicksand on the floor, a
// teleporter on the floor and two places it sends enemies to.
constexpr const char* kArena = R"([
    "##############",
    "#..D......D..#",
    "#............#",
    "#..CC........#",
    "#............#",
    "#............#",
    "#.Q.....T..S.#",
    "##############"])";

// GoogleTest makes a new fixture object for each test, so no stone, walker or touch count carries
// over from one test to the next.
class HazardsTest : public hbtest::MissionFixture {
protected:
    // Splices managerFields into the ChallengeManager object right after its type and a comma, so
    // the text must hold at least one field and no trailing comma, as in "selectedMode":
    // "Survival", "goalTime": 60. Returns null when the text gives no template, which is why
    // callers assert the result before they use map or level.
    hivebreak::ChallengeManager* startArena(const std::string& managerFields) {
        buildInterface();
        const std::string json = R"({"name": "HazardLevel", "tag": "Map", "components": [{"type": "ChallengeManager", )" +
                                 managerFields + R"(}], "children": [{"name": "Tilemap", "components": [{"type": "TileMap",
                                 "tileSet": "Sprites/Tiles/Jungle", "arena": )" + std::string(kArena) + "}]}]}";
        levelTemplate = templateFrom(json);
        if (!levelTemplate) return nullptr;
        level = &engine().instantiate(*levelTemplate);
        manager = level->getComponent<hivebreak::ChallengeManager>();
        // The JSON names no panels, so they are attached by hand, before the first frame runs.
        manager->panel = endPanel;
        manager->endPanel = endPanelObject;
        map = level->find("Tilemap")->getComponent<hivebreak::TileMap>();
        tick();
        return manager;
    }

    // The middle of tile (col, row), rows counted from the top as the arena is drawn.
    Vec3 cell(int col, int row) const {
        // World y grows upwards while the drawing is read downwards, so the row is flipped: in
        // this arena of 8 rows, drawn row 3 becomes 8 - 1 - 3 = 4. Half a tile is then added each
        // way to get from the tile's corner to its middle.
        Vec3 c = map->toWorld({static_cast<float>(col), static_cast<float>(map->Rows - 1 - row)});
        return {c.x + map->TileWidth / 2.0f, c.y + map->TileHeight / 2.0f, 0.0f};
    }

    // A walker as the game builds one: kinematic body, trigger box 8 x 16, and a mover.
    engine::SceneObject& walker(const char* tag, Vec3 at) {
        // The tag names the object, marks it for the hazards and picks its layer. "Player" and
        // "Enemy" walkers are otherwise built alike, so a difference in how a hazard treats them
        // comes from the tag or the layer.
        auto& o = engine().createObject(std::string(tag) + "Walker");
        o.setTag(tag);
        // A tag without a layer of the same name leaves the object on the layer it was created
        // with.
        if (auto layer = engine::Layers::table().find(tag)) o.setLayer(*layer);
        o.transform().setPosition(at);
        auto body = std::make_shared<engine::physics::Rigidbody2D>();
        body->bodyType = engine::physics::BodyType::Kinematic;
        o.addComponent(std::move(body));
        auto box = std::make_shared<engine::physics::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {8.0f, 16.0f};
        o.addComponent(std::move(box));
        o.addComponent<platform::CharacterMover2D>();
        return o;
    }

    // Searches the level again on each call, so a stone that has gone drops out of the result.
    // Pointers kept from an earlier call don't show that.
    std::vector<hivebreak::Pressure*> stones() const { return level->getComponentsInChildren<hivebreak::Pressure>(); }

    // Null until startArena has run; cell dereferences it without a check.
    hivebreak::TileMap* map = nullptr;
};

TEST_F(HazardsTest, TheArenaPlacesItsFurnitureOnTheirTiles) {
    ASSERT_TRUE(startArena(R"("selectedMode": "Survival", "goalTime": 60)"));
    ASSERT_EQ(stones().size(), 2u);
    EXPECT_NEAR(stones()[0]->transform().position().x, cell(3, 3).x, 1e-3);
    EXPECT_NEAR(stones()[0]->transform().position().y, cell(3, 3).y, 1e-3);
    EXPECT_TRUE(stones()[0]->body && !stones()[0]->body->isAwake()) << "asleep until the character steps on it";
    // Destinations are kept in tile coordinates counted from the bottom: both D tiles are drawn in
    // row 1, and 8 - 1 - 1 = 6.
    EXPECT_EQ(map->destinationPoints, (std::vector<Vec2>{{3, 6}, {10, 6}}));
    auto* gate = level->getComponentInChildren<hivebreak::TeleportScript>();
    ASSERT_TRUE(gate);
    ASSERT_EQ(gate->destination.size(), 2u) << "every teleporter sends to every destination";
    // Index 1 is the right-hand D, so the gate keeps its destinations in the order of
    // destinationPoints.
    EXPECT_NEAR(gate->destination[1]->transform().position().x, cell(10, 1).x, 1e-3);
    EXPECT_EQ(level->getComponentsInChildren<hivebreak::Quicksand>().size(), 1u);
}

// The error must carry the file, the JSON path and the character. The path counts rows from zero,
// the message counts columns from one: the X has index 2 in row index 2, which gives arena/2 and
// column 3.
TEST_F(HazardsTest, AnUnknownArenaCharacterIsALoadErrorAtItsRow) {
    const std::string json = R"({"name": "Bad", "components": [{"type": "TileMap", "arena": [
        "####", "#..#", "#.X#", "####"]}]})";
    auto parsed = engine::parseJson(json, "Levels/Bad.json");
    ASSERT_TRUE(parsed.ok());
    auto tree = engine::ObjectLoader::readTree(parsed.value(), "Levels/Bad.json", &engine().resources());
    ASSERT_FALSE(tree.ok());
    const std::string said = tree.error().describe();
    EXPECT_NE(said.find("Levels/Bad.json"), std::string::npos) << said;
    EXPECT_NE(said.find("/components/0/arena/2"), std::string::npos) << said;
    EXPECT_NE(said.find("'X' at column 3"), std::string::npos) << said;
}

// An arena past its size is refused before a tile is made: a file cannot ask for millions.
TEST_F(HazardsTest, AnArenaPastItsSizeIsALoadError) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* place;
        const char* reason;
    };
    // Each case is one past its limit, 257 rows against 256 and 513 columns against 512. The long
    // row sits between two short ones, so the error has to point at arena/1 and not at the arena
    // as a whole.
    const Case cases[] = {
        {"rows", std::vector<std::string>(257, "#"), "/components/0/arena", "257 rows; an arena has at most 256"},
        {"columns", {"#", std::string(513, '.'), "#"}, "/components/0/arena/1", "513 columns; an arena row has at most 512"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // components must come out as an array with one object in it, as the expected paths start
        // with /components/0.
        engine::Json level = {{"name", "Big"}, {"components", {{{"type", "TileMap"}, {"arena", c.rows}}}}};
        auto tree = engine::ObjectLoader::readTree(level, "Levels/Big.json", &engine().resources());
        ASSERT_FALSE(tree.ok());
        const std::string said = tree.error().describe();
        EXPECT_NE(said.find(c.place), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
}

// Follows one stone through its phases in order: touched, shaking with its body asleep, awake and
// falling, then gone. The waits build on each other, so changing one moves all the later checks.
TEST_F(HazardsTest, ACrumblingStoneShakesFallsAndGoesUnderTheCharacter) {
    ASSERT_TRUE(startArena(R"("selectedMode": "Survival", "goalTime": 60)"));
    hivebreak::Pressure* stone = stones()[0];
    // Kept before anything touches the stone; the shake, the drop and the straight fall are all
    // measured from here. A walker's centre goes 14 above it: 6 up to the stone's top face and 8
    // for half of the 16-high box.
    const Vec3 rest = stone->transform().position();
    // Feet on the stone's top face.
    walker("Player", {rest.x, rest.y + 6.0f + 8.0f, 0.0f});
    tick();
    ASSERT_TRUE(stone->isFalling);
    EXPECT_FALSE(stones()[1]->isFalling) << "only the stone under the feet";

    float furthest = 0.0f;
    for (int i = 0; i < 25; ++i) { // most of the second of shaking
        tick();
        const Vec3 p = stone->transform().position();
        // Keeps the largest offset seen, because a single frame of the jitter may land close to
        // the rest position.
        furthest = std::max(furthest, std::abs(p.x - rest.x));
        ASSERT_FLOAT_EQ(p.y, rest.y) << "it shakes sideways only";
    }
    EXPECT_GT(furthest, 0.05f) << "it jitters";
    EXPECT_FALSE(stone->body->isAwake());

    seconds(0.2f); // the shaking ends: back in place, then the fall
    EXPECT_TRUE(stone->body->isAwake());
    EXPECT_FLOAT_EQ(stone->body->gravityScale, 9.8f);
    seconds(0.5f);
    EXPECT_LT(stone->transform().position().y, rest.y - 3.0f) << "it drops";
    EXPECT_NEAR(stone->transform().position().x, rest.x, 0.1f) << "straight down from where it rested";
    EXPECT_TRUE(stone->object().activeInHierarchy());
    // The stone may no longer exist after this wait, so the check below counts stones afresh and
    // leaves the old pointer alone.
    seconds(1.6f); // two seconds after the fall began
    EXPECT_EQ(stones().size(), 1u) << "gone; its neighbour stays";
}

TEST_F(HazardsTest, AnEnemyStandsOnACrumblingStoneSafely) {
    ASSERT_TRUE(startArena(R"("selectedMode": "Survival", "goalTime": 60)"));
    hivebreak::Pressure* stone = stones()[0];
    const Vec3 rest = stone->transform().position();
    walker("Enemy", {rest.x, rest.y + 6.0f + 8.0f, 0.0f});
    // Three seconds is longer than the shaking takes, so a stone that reacted late would still be
    // caught. The position is then compared exactly, and even a slight jitter would fail.
    seconds(3.0f);
    EXPECT_FALSE(stone->isFalling);
    EXPECT_EQ(stone->transform().position(), rest);
}

TEST_F(HazardsTest, QuicksandSlowsTheCharacterInsideAndLetsItGo) {
    ASSERT_TRUE(startArena(R"("selectedMode": "Survival", "goalTime": 60)"));
    auto& character = walker("Player", cell(2, 6));
    auto* mover = character.getComponent<platform::CharacterMover2D>();
    tick();
    // Ticking by exactly one fixed step runs one physics step, so each tick divides the speed
    // once: 8, then 8/3, then 8/9.
    const float step = engine().time().fixedDeltaTime();
    mover->velocity.x = 8.0f;
    tick(step);
    EXPECT_NEAR(mover->velocity.x, 8.0f / 3.0f, 1e-3) << "each physics step inside divides by three";
    tick(step);
    EXPECT_NEAR(mover->velocity.x, 8.0f / 9.0f, 1e-3);

    character.transform().setPosition(cell(5, 6));
    // This frame lets the sand notice that the walker has left before the speed is set again;
    // otherwise a last slowdown could spoil the check.
    tick();
    mover->velocity.x = 8.0f;
    ticks(3);
    EXPECT_FLOAT_EQ(mover->velocity.x, 8.0f) << "out of the sand the speed is left alone";
}

TEST_F(HazardsTest, ATeleporterSendsAnEnemyToADestinationAndLetsTheCharacterThrough) {
    ASSERT_TRUE(startArena(R"("selectedMode": "Survival", "goalTime": 60)"));
    auto& character = walker("Player", cell(8, 6));
    auto& enemy = walker("Enemy", cell(6, 6));
    tick();
    EXPECT_LT((character.transform().position() - cell(8, 6)).length(), 1e-3f) << "the character is not moved";

    // The enemy began two tiles away, so this move is its entry into the gate, while the character
    // is still standing there.
    enemy.transform().setPosition(cell(8, 6));
    tick();
    const Vec3 at = enemy.transform().position();
    // Either D tile is accepted, as the test doesn't fix which one the gate picks.
    const bool atADestination = (at - cell(3, 1)).length() < 1e-3f || (at - cell(10, 1)).length() < 1e-3f;
    EXPECT_TRUE(atADestination) << at.x << ", " << at.y;
    auto* gate = level->getComponentInChildren<hivebreak::TeleportScript>();
    EXPECT_EQ(gate->_animator->currentState(), "PortalTeleporting");
    EXPECT_EQ(manager->currentPortalTouches, 0) << "passages count only in PortalTouch missions";
}

// Three passages are allowed for, and the third one ends the mission. The check at the top of each
// pass shows that it is still running after none, one and two.
TEST_F(HazardsTest, APortalTouchMissionFailsAtExactlyItsPassages) {
    ASSERT_TRUE(startArena(R"("selectedMode": "PortalTouch", "goalTime": 60, "portalTouches": 3)"));
    play();
    walker("Player", cell(11, 6));
    tick();
    for (int passage = 1; passage <= 3; ++passage) {
        SCOPED_TRACE(passage);
        EXPECT_FALSE(manager->isGameFailed);
        // A new enemy is used for each passage while the earlier ones stay in the level, so the
        // exact count also shows that those already sent on aren't counted again.
        auto& enemy = walker("Enemy", cell(8, 6));
        tick();
        EXPECT_EQ(manager->currentPortalTouches, passage);
        EXPECT_NE(enemy.transform().position(), cell(8, 6)) << "sent on";
    }
    EXPECT_TRUE(manager->isGameFailed);
    // A failed mission is recorded as played, not cleared.
    EXPECT_EQ(manager->result, hivebreak::ChallengeManager::ChallengeResult::played);
}

} // namespace
