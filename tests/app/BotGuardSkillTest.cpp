#include <memory>

#include "GameFixture.h"
#include "app/BotGuardSkill.h"
#include "app/BotSight.h"
#include "app/MissionLauncher.h"
#include "app/PlayerBot.h"
#include "enemies/WormScript.h"
#include "engine/Layers.h"
#include "mission/ChallengeManager.h"

namespace {

using hivebreak::ChallengeManager;

// The first guard mission of the city: the ally stands on the street where the character
// appears, with walkers brought in by hand (no portal opens while the brief is up).
class BotGuardSkillTest : public hbtest::GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(app::MissionLauncher::start("Skycraper/01"));
        seconds(1.5f);
        player = engine().findWithTag("Player");
        ally = engine().findWithTag("Buddy");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(ally, nullptr);
        manager = ChallengeManager::find();
        ASSERT_NE(manager, nullptr);
        allyAt = ally->transform().position();
    }

    // The character at `dx` from the ally on its floor, facing right or left.
    void stand(float dx, bool facingRight) {
        player->transform().setPosition({allyAt.x + dx, allyAt.y, 0.0f});
        engine::Vec3 s = player->transform().localScale();
        s.x = facingRight ? -std::abs(s.x) : std::abs(s.x);
        player->transform().setLocalScale(s);
    }

    engine::SceneObject* player = nullptr;
    engine::SceneObject* ally = nullptr;
    ChallengeManager* manager = nullptr;
    engine::Vec3 allyAt;
};

// One frame's plan against one worm on the ally's floor, from where the character stands.
TEST_F(BotGuardSkillTest, StandsBetweenTheAllyAndTheWalkerAndShootsOnceFacingIt) {
    struct Case {
        const char* what;
        float me;   // x from the ally, px
        bool facingRight;
        float worm; // x from the ally, px
        int move;
        bool fire;
    } cases[] = {
        {"at the ally, worm to the right: out to the right post", 0, false, 120, +1, false},
        {"at the ally, worm to the left: out to the left post", 0, true, -120, -1, false},
        {"on the post facing it: stand and fire", app::BotGuardSkill::kPost, true, 120, 0, true},
        {"on the post facing away: turn first", app::BotGuardSkill::kPost, false, 120, +1, false},
        {"on the wrong side: back past the ally", 40, true, -120, -1, false},
    };
    app::BotGuardSkill skill(engine::Layers::table().mask({"Ground"}));
    app::BotSight sight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* worm = spawn("Prefabs/Enemies/Worm", {allyAt.x + c.worm, allyAt.y + 4.0f, 0.0f});
        ASSERT_NE(worm, nullptr);
        seconds(0.3f); // it lands on the street
        stand(c.me, c.facingRight);
        sight.look(engine());
        int move = 7;
        bool jump = true, fire = false;
        ASSERT_TRUE(skill.plan(sight, *player, move, jump, fire));
        EXPECT_EQ(move, c.move);
        EXPECT_FALSE(jump) << "a hop lets the walker through";
        EXPECT_EQ(fire, c.fire);
        worm->remove();
        tick();
    }
}

TEST_F(BotGuardSkillTest, WithNothingNearTheAllyItFollowsThePlanOnALeash) {
    app::BotGuardSkill skill(engine::Layers::table().mask({"Ground"}));
    app::BotSight sight;
    for (float dx : {60.0f, 2.0f * app::BotGuardSkill::kLeash, -2.0f * app::BotGuardSkill::kLeash}) {
        stand(dx, true);
        sight.look(engine());
        int move = 1;
        bool jump = true, fire = true;
        ASSERT_TRUE(skill.plan(sight, *player, move, jump, fire));
        EXPECT_EQ(move, std::abs(dx) > app::BotGuardSkill::kLeash ? (dx > 0 ? -1 : 1) : 1) << dx;
        EXPECT_TRUE(jump && fire) << "the rest of the plan stands";
    }
    // Outside a guard mission there is no ally and the plan is left alone.
    ally->remove();
    tick();
    sight.look(engine());
    int move = 1;
    bool jump = true, fire = true;
    EXPECT_FALSE(skill.plan(sight, *player, move, jump, fire));
    EXPECT_EQ(move, 1);
}

// The whole bot, with no portal opening: out on the right by a worm that walks away, while
// another walks at the ally from the left. Chasing the nearer worm would lose the ally.
TEST_F(BotGuardSkillTest, TheBotMeetsTheWalkerHeadingForTheAllyFirst) {
    manager->maximumEnemies = 0;
    engine().addSystem(std::make_unique<app::PlayerBot>(1234));
    for (int f = 0; f < 30 * 5 && !manager->isGamePlaying; ++f) tick(); // the bot starts the mission
    ASSERT_TRUE(manager->isGamePlaying);
    stand(150.0f, true);
    auto walker = [&](float dx) {
        engine::SceneObject* worm = spawn("Prefabs/Enemies/Worm", {allyAt.x + dx, allyAt.y + 4.0f, 0.0f});
        EXPECT_NE(worm, nullptr);
        // Heading right.
        if (auto* script = worm ? worm->getComponent<hivebreak::WormScript>() : nullptr) script->face(-1.0f);
        return worm;
    };
    walker(-110.0f);
    walker(230.0f);
    seconds(12.0f);
    EXPECT_FALSE(manager->isGameFailed) << "the worm reached the ally";
    EXPECT_GE(manager->totalKills, 1);
}

} // namespace
