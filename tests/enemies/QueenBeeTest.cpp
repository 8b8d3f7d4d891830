#include <gtest/gtest.h>

#include "BossMission.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "enemies/BeeDrop.h"
#include "enemies/BeeSting.h"
#include "enemies/BossLife.h"
#include "enemies/MantisBulletScript.h"
#include "enemies/QueenBeeScript.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "mission/ChallengeManager.h"
#include "platform/CharacterMover2D.h"
#include "platform/TemplatePool.h"

namespace {

using hivebreak::QueenBeeScript;
using States = QueenBeeScript::States;

// The queen bee on the real template in her real arena (City 16), with the mission playing and
// a stand-in for the character on the floor; the portals stay shut, so she is the only enemy.
class QueenBeeTest : public hbtest::GameFixture {
protected:
    static constexpr float kFloorTop = 24.0f;
    static constexpr float kDt = 1.0f / 30.0f;

    QueenBeeTest() {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        engine::SceneObject* level = spawn("Prefabs/Levels/Skycraper/15");
        manager = level->getComponent<hivebreak::ChallengeManager>();
        manager->isGamePlaying = true;
        player = &engine().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({300, kFloorTop + 12, 0});
        tick();
    }

    // The queen as her portal releases her, high on the arena's left.
    QueenBeeScript& release(engine::Vec3 at = {60, 200, 0}) {
        beeTemplate = prefab("Prefabs/Enemies/QueenBee");
        platform::TemplatePool::instance().createPool(beeTemplate.get(), 1);
        engine::SceneObject* b = platform::TemplatePool::instance().take(beeTemplate.get(), at, {});
        manager->activeEnemies += 1;
        return *b->getComponent<QueenBeeScript>();
    }

    // One frame of the queen as the tests read it.
    struct Frame {
        float time; // seconds since she was released, at the end of the frame
        States state;
        bool isProtected;
        engine::Rgba tint;
        engine::Vec2 direction;
        engine::Vec3 velocity;
        float scaleX;
        int bombsOut, stingsOut;   // taken this frame
    };
    std::vector<Frame> run(QueenBeeScript& q, float s) {
        std::vector<Frame> out;
        std::set<const engine::SceneObject*> seenBombs, seenStings;
        auto newlyOut = [&](auto* marker, std::set<const engine::SceneObject*>& seen) {
            int n = 0;
            (void)marker;
            using M = std::remove_pointer_t<decltype(marker)>;
            for (M* c : engine().findComponents<M>(true)) {
                const engine::SceneObject* o = &c->object();
                if (o->activeSelf()) n += seen.insert(o).second ? 1 : 0;
                else seen.erase(o);
            }
            return n;
        };
        const auto* sprite = q.getComponent<engine::render::Sprite>();
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) {
            tick();
            const int bombs = newlyOut(static_cast<hivebreak::BeeDrop*>(nullptr), seenBombs);
            const int stings = newlyOut(static_cast<hivebreak::BeeSting*>(nullptr), seenStings);
            out.push_back({(i + 1) * kDt, q.state(), q.life->isProtected, sprite->material.color, q.direction,
                           q.controller->velocity, q.transform().localScale().x, bombs, stings});
        }
        return out;
    }
    // Each stay in a state: the state, its first and last frame.
    struct Stay {
        States state;
        int first, last;
    };
    static std::vector<Stay> stays(const std::vector<Frame>& frames) {
        std::vector<Stay> out;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
            if (out.empty() || out.back().state != frames[static_cast<std::size_t>(i)].state)
                out.push_back({frames[static_cast<std::size_t>(i)].state, i, i});
            else out.back().last = i;
        }
        return out;
    }

    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* player = nullptr;
    std::shared_ptr<engine::Template> beeTemplate;
};

TEST_F(QueenBeeTest, FliesHerLoopInOrderWithItsTimesAndSigns) {
    QueenBeeScript& q = release();
    const std::vector<Frame> frames = run(q, 23.0f);
    const std::vector<Stay> got = stays(frames);
    // The loop twice over, with each phase's direction (the signs' table) and its length:
    // intro 1.5 s, rise 1.2, crossing 3.6, descent 2.2, stinging three times a second apart.
    struct Want {
        States state;
        engine::Vec2 direction;
        float seconds;
    };
    const std::vector<Want> want = {
        {States::Intro, {-1, -1}, 1.5f},  {States::Rise, {-1, -1}, 1.2f},  {States::Cross, {-1, 1}, 3.6f},
        {States::Descend, {1, 1}, 2.2f},  {States::Sting, {1, -1}, 3.0f}, {States::Rise, {1, -1}, 1.2f},
        {States::Cross, {1, 1}, 3.6f},    {States::Descend, {-1, 1}, 2.2f}, {States::Sting, {-1, -1}, 3.0f},
    };
    ASSERT_GT(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        const Stay& s = got[i];
        const Frame& f = frames[static_cast<std::size_t>(s.first)];
        EXPECT_EQ(s.state, want[i].state) << "phase " << i;
        EXPECT_EQ(f.direction.x, want[i].direction.x) << "phase " << i;
        EXPECT_EQ(f.direction.y, want[i].direction.y) << "phase " << i;
        EXPECT_NEAR((s.last - s.first + 1) * kDt, want[i].seconds, 0.07f) << "phase " << i;
    }
    EXPECT_EQ(got[want.size()].state, States::Rise) << "and round again";

    // The first crossing heads right, the second left; rises climb, descents sink; she faces
    // the way she heads (the art faces left: -1 draws her facing right).
    auto mid = [&](std::size_t i) { return frames[static_cast<std::size_t>((got[i].first + got[i].last) / 2)]; };
    EXPECT_GT(mid(2).velocity.x, 100.0f);
    EXPECT_LT(mid(6).velocity.x, -100.0f);
    EXPECT_EQ(mid(2).scaleX, -1.0f);
    EXPECT_EQ(mid(6).scaleX, 1.0f);
    EXPECT_GT(mid(1).velocity.y, 0.0f);
    EXPECT_GT(mid(5).velocity.y, 0.0f);
    EXPECT_LT(mid(3).velocity.y, 0.0f);
    EXPECT_LT(mid(7).velocity.y, 0.0f);
    EXPECT_EQ(mid(3).scaleX, 1.0f) << "the descent turns her round";
    for (std::size_t i : {std::size_t{4}, std::size_t{8}})
        for (int f = got[i].first + 1; f <= got[i].last; ++f)
            EXPECT_EQ(frames[static_cast<std::size_t>(f)].velocity.y, 0.0f) << "she hangs still";
}

TEST_F(QueenBeeTest, IsHurtableOnlyWhileSheHangsRed) {
    QueenBeeScript& q = release();
    hivebreak::BossLife& life = *q.life.get();
    const auto* sprite = q.getComponent<engine::render::Sprite>();
    std::set<States> tried;
    for (int i = 0; i < 30 * 12 && tried.size() < 5; ++i) {
        tick();
        if (!tried.insert(q.state()).second) continue;
        const float before = life.lifePoints;
        life.takeDamage(2.0f, 1);
        const bool open = q.state() == States::Sting;
        EXPECT_FLOAT_EQ(life.lifePoints, open ? before - 2.0f : before) << "state " << static_cast<int>(q.state());
        if (q.state() != States::Intro) {
            EXPECT_EQ(sprite->material.color.g < 0.5f, open) << "red only while stinging, state "
                                                             << static_cast<int>(q.state());
            EXPECT_FLOAT_EQ(sprite->material.color.r, 1.0f);
        }
    }
    EXPECT_EQ(tried.size(), 5u) << "every phase was reached";
}

TEST_F(QueenBeeTest, DropsABombEveryIntervalOnlyWhileSheCrosses) {
    QueenBeeScript& q = release();
    const std::vector<Frame> frames = run(q, 17.0f);
    std::vector<float> drops;
    for (const Frame& f : frames)
        for (int n = 0; n < f.bombsOut; ++n) {
            EXPECT_EQ(f.state, States::Cross) << "at " << f.time;
            drops.push_back(f.time);
        }
    // Two crossings of 3.6 s with a drop every 0.7 s: five each.
    ASSERT_EQ(drops.size(), 10u);
    for (std::size_t i = 1; i < drops.size(); ++i)
        if (i != 5) {
            EXPECT_NEAR(drops[i] - drops[i - 1], q.timeBetweenDrops, 0.04f) << "drop " << i;
        }
}

TEST_F(QueenBeeTest, StingsFourTimesAHangAtWhereThePlayerStood) {
    QueenBeeScript& q = release();
    q.stingTime = 2.0f;
    q.timeBetweenStings = 0.5f;
    const std::vector<Frame> frames = run(q, 11.0f);
    const std::vector<Stay> got = stays(frames);
    ASSERT_GE(got.size(), 5u);
    ASSERT_EQ(got[4].state, States::Sting);
    const float start = frames[static_cast<std::size_t>(got[4].first)].time - kDt;
    std::vector<float> stings;
    for (const Frame& f : frames)
        for (int n = 0; n < f.stingsOut; ++n) stings.push_back(f.time - start);
    ASSERT_EQ(stings.size(), 4u) << "stingTime 2 and 0.5 s between: about four";
    EXPECT_NEAR(stings.front(), 0.5f, 0.05f) << "the first half a second in";
    // Each flies straight at the stand-in on the floor.
    const engine::Vec3 me = player->transform().position();
    int aimed = 0;
    for (auto* s : engine().findComponents<hivebreak::MantisBulletScript>()) {
        if (!s->getComponent<hivebreak::BeeSting>() || !s->object().activeSelf()) continue;
        const engine::Vec3 p = s->object().transform().position();
        const engine::Vec2 to(me.x - p.x, me.y - p.y);
        const float cross = s->velocity.x * to.y - s->velocity.y * to.x;
        EXPECT_NEAR(cross / std::hypot(to.x, to.y), 0.0f, 0.2f) << "on the line to the player";
        EXPECT_GT(s->velocity.x * to.x + s->velocity.y * to.y, 0.0f) << "toward the player";
        ++aimed;
    }
    EXPECT_GT(aimed, 0);
}

TEST_F(QueenBeeTest, LogsTheIntroToTheFileEveryFrameOfIt) {
    release();
    seconds(1.0f);
    EXPECT_GE(log.count("is in intro", engine::LogLevel::Warning), 29);
}

// City 16 itself: the queen comes out of her portal, her life fills the gauge and the gauge
// follows it down; killing her clears the mission with its unlocks.
class QueenBeeMissionTest : public hbtest::BossMission {};

TEST_F(QueenBeeMissionTest, TheGaugeFollowsTheQueenAndHerDeathClearsTheMission) {
    ASSERT_TRUE(startMission("Skycraper/15"));
    QueenBeeScript* q = awaitBoss<QueenBeeScript>();
    ASSERT_NE(q, nullptr) << "the portal releases the queen";
    // Keep the character out of her way: the test is about the gauge and the kill.
    if (engine::SceneObject* p = engine().findWithTag("Player")) p->transform().setPosition({300, 70, 0});
    for (int i = 0; i < 30 * 12 && q->state() != States::Sting; ++i) tick();
    ASSERT_EQ(q->state(), States::Sting);
    expectGaugeFollows(*q->life.get(), 30.0f);
    expectDeathClears(*q->life.get(), {"Alien", "CityEndless", "Space/00"});
}

} // namespace
