#include "GameFixture.h"
#include "app/BotForesight.h"
#include "app/MissionLauncher.h"
#include "engine/Layers.h"

namespace {

// The bot's look ahead on the first jungle arena: the character on its spawn point and a worm
// crawling on the same floor.
class BotForesightTest : public hbtest::GameFixture {
protected:
    engine::SceneObject* enter() {
        EXPECT_TRUE(app::MissionLauncher::start("Mayan/00"));
        seconds(1.5f);
        return engine().findWithTag("Player");
    }
};

TEST_F(BotForesightTest, SeesAWormAheadOnTheFloorAndNotBehind) {
    engine::SceneObject* player = enter();
    ASSERT_NE(player, nullptr);
    const engine::Vec3 at = player->transform().position();
    ASSERT_NE(spawn("Prefabs/Enemies/Worm", {at.x + 40.0f, at.y, 0.0f}), nullptr);
    seconds(0.5f); // it lands and crawls

    app::BotForesight foresight(engine::Layers::table().mask({"Ground"}));
    ASSERT_TRUE(foresight.observe(*player, engine().findAllWithTag("Enemy"), engine().findAllWithTag("EnemyAmmo")));
    tick();
    ASSERT_TRUE(foresight.observe(*player, engine().findAllWithTag("Enemy"), engine().findAllWithTag("EnemyAmmo")));
    EXPECT_TRUE(foresight.canJump()) << "standing on the floor";
    EXPECT_GT(foresight.danger(+1, false, +1), 0) << "running into it";
    EXPECT_EQ(foresight.danger(-1, false, -1), 0) << "running away";
    EXPECT_EQ(foresight.bestDanger(-1, false), 0);
    // Running at it, the sooner the meeting the higher the danger: standing still meets it later.
    EXPECT_GT(foresight.danger(+1, false, +1), foresight.danger(0, false, 0));
}

} // namespace
