#include <cmath>

#include "GameFixture.h"
#include "app/BotGateSkill.h"
#include "app/BotSight.h"
#include "app/MissionLauncher.h"
#include "engine/input/Input.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"

namespace {

using engine::input::Key;
using hivebreak::ChallengeManager;

// The gate guard alone at the keys, on the first gate mission's arena (a gate in each end of
// the floor, columns 5 and 44). No portal opens: the test places one worm on the floor and
// watches where it goes.
class BotGateSkillTest : public hbtest::GameFixture {
protected:
    void enter(const char* level) {
        ASSERT_TRUE(app::MissionLauncher::start(level));
        seconds(1.0f);
        map = engine().findWithTag("Map");
        ASSERT_TRUE(map);
        manager = map->getComponent<ChallengeManager>();
        manager->maximumEnemies = 0; // the portals stay shut
        engine::input::Input::instance().tapKey(Key::X); // past the brief
        seconds(1.5f);
        ASSERT_TRUE(manager->isGamePlaying);
        player = engine().findWithTag("Player");
        ASSERT_TRUE(player);
        tiles = map->find("Tilemap")->getComponent<hivebreak::TileMap>();
    }
    // Over the middle of floor column `col`, a little above the floor: a walker lands there.
    engine::Vec3 floorAt(int col) const {
        return {(static_cast<float>(col) + 0.5f) * tiles->TileWidth, 2.0f * tiles->TileHeight + 12.0f, 0.0f};
    }
    // A worm on the floor over column `col`, counted live as a portal's would be.
    void wormAt(int col) {
        ASSERT_TRUE(spawn("Prefabs/Enemies/Worm", floorAt(col)));
        manager->activeEnemies += 1;
    }
    // Frames of the skill's plan through the keys, until a kill or `limit` seconds; true when
    // the skill ever took the keys.
    bool guard(float limit) {
        engine::input::Input& in = engine::input::Input::instance();
        bool took = false;
        const int kills = manager->totalKills;
        for (int f = 0; f < static_cast<int>(limit * 30.0f) && manager->totalKills == kills && !manager->isGameDone; ++f) {
            sight.look(engine());
            int move = 0;
            bool fire = false;
            const bool facingRight = player->transform().localScale().x < 0.0f;
            took = skill.plan(sight, *manager, player->transform().position(), facingRight, move, fire) || took;
            move < 0 ? in.pressKey(Key::Left) : in.releaseKey(Key::Left);
            move > 0 ? in.pressKey(Key::Right) : in.releaseKey(Key::Right);
            fire ? in.pressKey(Key::X) : in.releaseKey(Key::X);
            tick();
        }
        in.releaseKey(Key::Left);
        in.releaseKey(Key::Right);
        in.releaseKey(Key::X);
        return took;
    }

    app::BotSight sight;
    app::BotGateSkill skill;
    engine::SceneObject* map = nullptr;
    engine::SceneObject* player = nullptr;
    ChallengeManager* manager = nullptr;
    hivebreak::TileMap* tiles = nullptr;
};

// Left alone, a worm on the floor walks into a gate: the fixture shows what the guard prevents.
TEST_F(BotGateSkillTest, AnUnguardedWormReachesAGate) {
    enter("Space/01");
    wormAt(14);
    seconds(25.0f);
    EXPECT_GE(manager->currentPortalTouches, 1);
}

struct Start {
    int characterCol, wormCol;
};

class BotGateGuard : public BotGateSkillTest, public testing::WithParamInterface<Start> {};

// Wherever the worm starts, and whichever gate it makes for, the guard shoots it first: from
// behind it, from between it and the gate, standing on a gate, or from across the arena.
TEST_P(BotGateGuard, KeepsAWormOffTheGates) {
    enter("Space/01");
    player->transform().setPosition({floorAt(GetParam().characterCol).x, player->transform().position().y, 0.0f});
    wormAt(GetParam().wormCol);
    EXPECT_TRUE(guard(25.0f));
    EXPECT_EQ(manager->totalKills, 1) << "shot";
    EXPECT_EQ(manager->currentPortalTouches, 0);
    EXPECT_FALSE(manager->isGameFailed);
}

INSTANTIATE_TEST_SUITE_P(Starts, BotGateGuard,
                         testing::Values(Start{23, 34}, Start{23, 12}, Start{5, 14}, Start{44, 33}, Start{8, 30}),
                         [](const testing::TestParamInfo<Start>& info) {
                             return "Character" + std::to_string(info.param.characterCol) + "Worm" +
                                    std::to_string(info.param.wormCol);
                         });

// A mission where passages do not count: the skill leaves the bot's plan alone.
TEST_F(BotGateSkillTest, StaysOutOfMissionsWithoutPassageLimits) {
    enter("Space/00");
    wormAt(14);
    EXPECT_FALSE(guard(3.0f));
}

} // namespace
