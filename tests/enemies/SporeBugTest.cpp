#include <gtest/gtest.h>

#include "BossMission.h"

#include <cmath>
#include <set>
#include <vector>

#include "GameFixture.h"
#include "enemies/SporeBugBossChainManager.h"
#include "enemies/SporeBugLife.h"
#include "enemies/SporeBugScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "mission/ChallengeManager.h"
#include "mission/TileMap.h"
#include "platform/TemplatePool.h"

namespace {

using hivebreak::SporeBugScript;
using States = SporeBugScript::SporeStates;
constexpr float kFrame = 1.0f / 30.0f;

// The spore bug on the real template in its real arena (Space 8), with the mission playing and
// a stand-in for the character in a corner; the portals stay shut, so the bug is the only enemy.
class SporeBugTest : public hbtest::GameFixture {
protected:
    // Where the arena's portal point lets an enemy out.
    static constexpr engine::Vec3 kPortal{306.0f, 276.0f, 0.0f};

    SporeBugTest() {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        engine::SceneObject* level = spawn("Prefabs/Levels/Space/07");
        manager = level->getComponent<hivebreak::ChallengeManager>();
        map = level->find("Tilemap")->getComponent<hivebreak::TileMap>();
        manager->isGamePlaying = true;
        engine::SceneObject& p = engine().createObject("Player");
        p.setTag("Player");
        p.transform().setPosition({30, 400, 0});
        tick();
    }

    SporeBugScript& release() {
        bugTemplate = prefab("Prefabs/Enemies/SporeBug");
        platform::TemplatePool::instance().createPool(bugTemplate.get(), 1);
        engine::SceneObject* o = platform::TemplatePool::instance().take(bugTemplate.get(), kPortal, {});
        manager->activeEnemies += 1;
        return *o->getComponent<SporeBugScript>();
    }
    static hivebreak::SporeBugLife& life(const SporeBugScript& b) { return *b.getComponent<hivebreak::SporeBugLife>(); }
    static engine::Vec2 at(const SporeBugScript& b) {
        const engine::Vec3 p = b.transform().position();
        return {p.x, p.y};
    }
    engine::Vec2 waypoint(int i) const { return map->waypoints[static_cast<std::size_t>(i)] * 12.0f; }

    // One frame as the tests read it.
    struct Frame {
        States state;
        bool isProtected;
        engine::Rgba color;
        engine::Vec2 at;
    };
    std::vector<Frame> run(SporeBugScript& b, float s) {
        std::vector<Frame> out;
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) {
            tick();
            out.push_back({b.currentState(), life(b).isProtected, b.getComponent<engine::render::Sprite>()->color, at(b)});
        }
        return out;
    }
    // The states in the order they came, each once per stay, with the frame each began.
    static std::vector<std::pair<States, int>> phases(const std::vector<Frame>& frames) {
        std::vector<std::pair<States, int>> out;
        for (int i = 0; i < static_cast<int>(frames.size()); ++i)
            if (out.empty() || out.back().first != frames[static_cast<std::size_t>(i)].state)
                out.push_back({frames[static_cast<std::size_t>(i)].state, i});
        return out;
    }
    // Runs until the bug is in `s` (at most `limit` seconds).
    bool until(const SporeBugScript& b, States s, float limit) {
        for (float t = 0; t < limit && b.currentState() != s; t += kFrame) tick();
        return b.currentState() == s;
    }
    // Spore copies in play.
    int sporesOut() {
        int n = 0;
        engine().forEachObject([&](engine::SceneObject& o) {
            n += o.name().rfind("SporeBugSpore", 0) == 0 ? 1 : 0;
            return true;
        });
        return n;
    }

    hivebreak::ChallengeManager* manager = nullptr;
    hivebreak::TileMap* map = nullptr;
    std::shared_ptr<engine::Template> bugTemplate;
};

TEST_F(SporeBugTest, SinksPausesThenSpraysFliesAndHangsOpenInACycle) {
    SporeBugScript& b = release();
    const float intro = b.introWaitingTime;
    const std::vector<Frame> frames = run(b, 75.0f);
    const auto got = phases(frames);
    const std::vector<States> want = {States::TranslatingState, States::AttackingState, States::TranslatingState,
                                      States::ExposedState, States::AttackingState, States::TranslatingState,
                                      States::ExposedState};
    ASSERT_GE(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].first, want[i]) << "phase " << i;

    // The descent: 50 px down from the portal, then the pause, both introWaitingTime long.
    const int descentEnd = static_cast<int>(intro * 30.0f);
    EXPECT_NEAR(frames[static_cast<std::size_t>(descentEnd)].at.y, kPortal.y - 50.0f, 0.5f);
    EXPECT_NEAR(frames[static_cast<std::size_t>(descentEnd)].at.x, kPortal.x, 0.01f);
    EXPECT_NEAR(got[1].second * kFrame, 2.0f * intro, 0.15f) << "the first spray follows the pause";
    // The spray lasts while its timer, a frame and a spore's wait per spore, stays within
    // attackingTime.
    const float perSpore = kFrame + b.timeBetweenBulletRounds;
    const int spores = static_cast<int>(std::floor(b.attackingTime / perSpore)) + 1;
    EXPECT_NEAR((got[2].second - got[1].second) * kFrame, spores * b.timeBetweenBulletRounds, 0.1f);
    EXPECT_NEAR((got[4].second - got[3].second) * kFrame, b.teleportingTime, 0.1f) << "the exposed phase";
}

TEST_F(SporeBugTest, EachPhaseHasItsArmourAndTintAndTheLifeTakesItsShareOfAHit) {
    SporeBugScript& b = release();
    hivebreak::SporeBugLife& l = life(b);
    const engine::Rgba blue{0.6f, 0.75f, 1.0f}, red{1.0f, 0.62f, 0.58f}, white{1.0f, 1.0f, 1.0f};
    struct Case {
        const char* phase;
        float after;  // seconds to run on from the last case
        States state;
        bool isProtected;
        engine::Rgba color;
        float share;  // of a hit of 4
    };
    const float intro = b.introWaitingTime;
    const Case cases[] = {
        {"descent", 0.3f, States::TranslatingState, true, blue, 0.0f},
        {"pause", intro, States::TranslatingState, true, blue, 0.0f},
        {"spray", intro, States::AttackingState, true, red, 0.0f},
    };
    for (const Case& c : cases) {
        seconds(c.after);
        const float before = l.lifePoints;
        l.takeDamage(4.0f, 1);
        EXPECT_EQ(b.currentState(), c.state) << c.phase;
        EXPECT_EQ(l.isProtected, c.isProtected) << c.phase;
        EXPECT_EQ(b.getComponent<engine::render::Sprite>()->color, c.color) << c.phase;
        EXPECT_FLOAT_EQ(before - l.lifePoints, 4.0f * c.share) << c.phase;
    }
    ASSERT_TRUE(until(b, States::TranslatingState, 6.0f));
    tick();
    {
        const float before = l.lifePoints;
        l.takeDamage(4.0f, 1);
        EXPECT_FALSE(l.isProtected);
        EXPECT_EQ(b.getComponent<engine::render::Sprite>()->color, red) << "flying";
        EXPECT_NEAR(before - l.lifePoints, 4.0f * l.damageWhenIsTranslating, 1e-4f) << "flying";
    }
    ASSERT_TRUE(until(b, States::ExposedState, 40.0f));
    tick();
    const float before = l.lifePoints;
    l.takeDamage(4.0f, 1);
    EXPECT_FALSE(l.isProtected);
    EXPECT_EQ(b.getComponent<engine::render::Sprite>()->color, white) << "open";
    EXPECT_NEAR(before - l.lifePoints, 4.0f * l.damageWhenIsExposed, 1e-4f) << "open";
}

TEST_F(SporeBugTest, FliesToFourWaypointsGoingHomeBetweenThemAndOpensAtTheFourth) {
    SporeBugScript& b = release();
    ASSERT_EQ(map->waypoints.size(), 3u);
    ASSERT_TRUE(until(b, States::AttackingState, 10.0f));
    const engine::Vec2 home = b.initialPosition;
    EXPECT_EQ(home, engine::Vec2(kPortal.x, kPortal.y));
    // The places it turns at during a travel: where it came within a pixel of a target.
    auto trips = [&](std::vector<engine::Vec2>& reached) {
        ASSERT_TRUE(until(b, States::TranslatingState, 10.0f));
        engine::Vec2 target = b.desiredPosition;
        while (b.currentState() == States::TranslatingState) {
            tick();
            if (!(b.desiredPosition == target)) {
                reached.push_back(target);
                target = b.desiredPosition;
            }
        }
    };
    std::vector<engine::Vec2> reached;
    trips(reached);
    // Home was reached by the spray's flight, so the first target is the first waypoint.
    const std::vector<engine::Vec2> want = {waypoint(1), home, waypoint(2), home, waypoint(0), home, waypoint(1)};
    ASSERT_EQ(reached.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(reached[i].x, want[i].x, 0.01f) << "stop " << i;
        EXPECT_NEAR(reached[i].y, want[i].y, 0.01f) << "stop " << i;
    }
    EXPECT_EQ(b.currentState(), States::ExposedState);
    EXPECT_LT(engine::Vec2::distance(at(b), waypoint(1)), 1.0f) << "it opens at the fourth waypoint, away from home";
    EXPECT_EQ(b.translationCounts, 0);

    // The next round picks up where the choice left off.
    reached.clear();
    trips(reached);
    ASSERT_FALSE(reached.empty());
    EXPECT_LT(engine::Vec2::distance(at(b), waypoint(2)), 1.0f);
}

TEST_F(SporeBugTest, WaypointChoiceStartsAtOneAndWrapsAndAOneWaypointMapAlwaysGivesIt) {
    SporeBugScript& b = release();
    b.movementIndex = 0;
    EXPECT_EQ(b.nextWaypoint(), waypoint(1));
    EXPECT_EQ(b.nextWaypoint(), waypoint(2));
    EXPECT_EQ(b.nextWaypoint(), waypoint(0)) << "the first comes after the last";
    map->waypoints = {{4, 5}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b.nextWaypoint(), engine::Vec2(48, 60));
}

TEST_F(SporeBugTest, SporesComeFromHomeWithSidewaysPushesThatGrowBy15AndStartAgain) {
    SporeBugScript& b = release();
    ASSERT_TRUE(until(b, States::ExposedState, 40.0f));
    // A narrow range, so the pushes start again within one spray.
    b.impulseX = {-30.0f, 30.0f};
    // It sprays again from its waypoint, flying home as it does: every spore starts at home.
    ASSERT_TRUE(until(b, States::AttackingState, 10.0f));
    // A spore is new when it was not out the frame before (the pool hands copies out again).
    std::vector<float> pushes;
    std::set<engine::SceneObject*> before;
    const float away = engine::Vec2::distance(at(b), b.initialPosition);
    while (b.currentState() == States::AttackingState) {
        std::set<engine::SceneObject*> now;
        engine().forEachObject([&](engine::SceneObject& o) {
            if (o.name().rfind("SporeBugSpore", 0) != 0) return true;
            now.insert(&o);
            if (before.count(&o)) return true;
            const engine::Vec3 p = o.transform().position();
            EXPECT_NEAR(p.x, b.initialPosition.x, 0.01f);
            EXPECT_NEAR(p.y, b.initialPosition.y, 0.01f);
            pushes.push_back(o.getComponent<engine::physics::Rigidbody2D>()->velocity().x);
            return true;
        });
        before = std::move(now);
        tick();
    }
    ASSERT_GE(pushes.size(), 12u);
    EXPECT_GT(away, 100.0f) << "the first spore comes while the bug is far from home";
    EXPECT_NEAR(pushes[0], b.impulseX.x, 10.01f);
    int restarts = 0;
    for (std::size_t i = 1; i < pushes.size(); ++i) {
        restarts += pushes[i - 1] + 15.0f > b.impulseX.y ? 1 : 0;
        if (pushes[i - 1] + 15.0f > b.impulseX.y) EXPECT_NEAR(pushes[i], b.impulseX.x, 10.01f) << "spore " << i;
        else EXPECT_NEAR(pushes[i], pushes[i - 1] + 15.0f, 0.01f) << "spore " << i;
    }
    EXPECT_GE(restarts, 2);
    // Every spore was one of the 16 made with the bug.
    int copies = 0;
    engine().forEachObject([&](engine::SceneObject& o) {
        copies += o.name().rfind("SporeBugSpore", 0) == 0 ? 1 : 0;
        return true;
    }, true);
    EXPECT_EQ(copies, 16);
}

TEST_F(SporeBugTest, AsItsLifeRunsDownItSpraysLongerAndFliesFasterOncePerThreshold) {
    SporeBugScript& b = release();
    hivebreak::SporeBugLife& l = life(b);
    const float spray = b.attackingTime, speed = b.translationSpeed, k = b.lifeFactor, total = b.totalLife;
    EXPECT_FLOAT_EQ(total, l.lifePoints);
    struct Case {
        float ratio;
        int steps; // thresholds passed so far
        bool first, half, quarter;
    };
    const Case cases[] = {
        {0.9f, 0, false, false, false}, {0.8f, 1, true, false, false}, {0.7f, 1, true, false, false},
        {0.5f, 2, true, true, false},   {0.3f, 3, true, true, true},  {0.1f, 3, true, true, true},
    };
    for (const Case& c : cases) {
        l.lifePoints = total * c.ratio;
        tick();
        EXPECT_NEAR(b.attackingTime, spray * std::pow(k, static_cast<float>(c.steps)), 1e-4f) << c.ratio;
        EXPECT_NEAR(b.translationSpeed, speed * std::pow(1.2f, static_cast<float>(c.steps)), 1e-3f) << c.ratio;
        EXPECT_EQ(b.first, c.first) << c.ratio;
        EXPECT_EQ(b.half, c.half) << c.ratio;
        EXPECT_EQ(b.quarter, c.quarter) << c.ratio;
    }
}

TEST_F(SporeBugTest, OneBigHitPastEveryThresholdFiresOnlyTheLastAndTheSprayThenLasts) {
    SporeBugScript& b = release();
    hivebreak::SporeBugLife& l = life(b);
    const float spray = b.attackingTime;
    ASSERT_TRUE(until(b, States::ExposedState, 40.0f));
    l.takeDamage(l.lifePoints * 0.75f, 1);
    tick();
    EXPECT_FALSE(b.first);
    EXPECT_FALSE(b.half);
    EXPECT_TRUE(b.quarter);
    EXPECT_FLOAT_EQ(b.attackingTime, spray * b.lifeFactor);
    // The next spray runs to the longer time: more spores than the first had.
    ASSERT_TRUE(until(b, States::AttackingState, 10.0f));
    int frames = 0;
    while (b.currentState() == States::AttackingState && frames < 30 * 20) {
        tick();
        ++frames;
    }
    const float perSpore = kFrame + b.timeBetweenBulletRounds;
    const int spores = static_cast<int>(std::floor(b.attackingTime / perSpore)) + 1;
    EXPECT_NEAR(frames * kFrame, spores * b.timeBetweenBulletRounds, 0.1f);
    EXPECT_GT(spores, static_cast<int>(std::floor(spray / perSpore)) + 1);
}

// The trailing chain on its own, behind a bare leader at a bare anchor.
class SporeBugChainTest : public hbtest::GameFixture {
protected:
    SporeBugChainTest() {
        spawn("Prefabs/Mission/EnemyExplosionPool");
        leader = &engine().createObject("Leader");
        leader->transform().setPosition({100, 50, 0});
        engine::SceneObject& owner = engine().createObject("Owner");
        owner.transform().setPosition({100, 50, 0});
        chain = owner.addComponent<hivebreak::SporeBugBossChainManager>();
        chain->chainElement = {prefab("Prefabs/Enemies/SporeBugSegment"), "Prefabs/Enemies/SporeBugSegment"};
        chain->chainSize = 4;
        chain->speed = 4.0f;
        chain->unParent = true;
        chain->howToFollow = leader;
        tick();
    }
    std::vector<engine::Vec2> positions() const {
        std::vector<engine::Vec2> out;
        for (const engine::ObjectRef& s : chain->chain) {
            const engine::Vec3 p = s->transform().position();
            out.push_back({p.x, p.y});
        }
        return out;
    }
    void moveLeader(engine::Vec2 by) {
        const engine::Vec3 p = leader->transform().position();
        leader->transform().setPosition({p.x + by.x, p.y + by.y, 0});
    }

    engine::SceneObject* leader = nullptr;
    hivebreak::SporeBugBossChainManager* chain = nullptr;
};

TEST_F(SporeBugChainTest, SegmentsTrailTheirLeaderInOrderAndStandStillWithIt) {
    ASSERT_TRUE(chain->hasInited);
    ASSERT_EQ(chain->chain.size(), 4u);
    for (const engine::Vec2& p : positions()) EXPECT_EQ(p, engine::Vec2(100, 50)) << "made at the anchor";
    EXPECT_EQ(chain->basePosition, engine::Vec2(100, 50));

    // The leader flies right at 3 px a frame: the head keeps up, each bead behind the one before.
    for (int i = 0; i < 40; ++i) {
        const engine::Vec2 head = positions()[0];
        moveLeader({3, 0});
        tick();
        EXPECT_LE(engine::Vec2::distance(positions()[0], head), 4.0f + 1e-4f) << "the head's step is at most speed";
    }
    const std::vector<engine::Vec2> trail = positions();
    EXPECT_NEAR(trail[0].x, leader->transform().position().x, 0.01f) << "the head has caught up";
    for (std::size_t i = 1; i < trail.size(); ++i) {
        EXPECT_LT(trail[i].x, trail[i - 1].x) << "bead " << i << " trails the one before";
        EXPECT_GT(trail[i].x, 100.0f) << "bead " << i << " has left the anchor";
    }
    // A leader that moves less than a pixel moves nothing.
    moveLeader({0.5f, 0});
    ticks(10);
    EXPECT_EQ(positions(), trail);
}

TEST_F(SporeBugChainTest, BeadsBunchedAtTheHeadGoBackToTheAnchor) {
    // The last bead close behind the head: the pass puts it back at the anchor and stops there.
    for (int i = 0; i < 30; ++i) {
        moveLeader({2, 0});
        tick();
    }
    // The last two beads caught up with the head.
    const engine::Vec3 head = chain->chain[0]->transform().position();
    chain->chain[2]->transform().setPosition(head);
    chain->chain[3]->transform().setPosition(head);
    const std::vector<engine::Vec2> was = positions();
    moveLeader({2, 0});
    tick();
    const std::vector<engine::Vec2> now = positions();
    EXPECT_EQ(now[3], chain->basePosition);
    EXPECT_EQ(now[2], was[2]) << "the beads nearer the head wait for the next pass";
    EXPECT_EQ(now[1], was[1]);
    EXPECT_NE(now[0], was[0]) << "the head still stepped";
}

TEST_F(SporeBugChainTest, ALostLeaderBlowsTheChainUpBeadByBead) {
    moveLeader({30, 0});
    ticks(10);
    leader->remove();
    tick();
    tick();
    for (const engine::ObjectRef& s : chain->chain) EXPECT_FALSE(s) << "every bead is gone";
    chain->ForceDeletion(); // a second time finds nothing to do
    int blasts = 0;
    engine().forEachObject([&](engine::SceneObject& o) {
        blasts += o.name().find("Explosion") != std::string::npos && o.activeInHierarchy() ? 1 : 0;
        return true;
    });
    EXPECT_GT(blasts, 0) << "a blast where each bead was";
}

// Space 8 itself: the bug comes out of its portal, the gauge fills to its life and follows it,
// and killing it clears the mission with its unlocks.
class SporeBugMissionTest : public hbtest::BossMission {};

TEST_F(SporeBugMissionTest, TheGaugeFollowsTheBugAndItsDeathClearsTheMission) {
    ASSERT_TRUE(startMission("Space/07"));
    SporeBugScript* b = awaitBoss<SporeBugScript>();
    ASSERT_NE(b, nullptr) << "the portal releases the spore bug";
    if (engine::SceneObject* p = engine().findWithTag("Player")) p->transform().setPosition({30, 36, 0});
    hivebreak::SporeBugLife& l = *b->getComponent<hivebreak::SporeBugLife>();
    for (int i = 0; i < 30 * 40 && b->currentState() != States::ExposedState; ++i) tick();
    ASSERT_EQ(b->currentState(), States::ExposedState);
    // Exposed, a hit counts whole, so the gauge drops by the hit.
    expectGaugeFollows(l, l.initialLifePoints);
    expectDeathClears(l, {"Colonel", "Space/08"});
}

} // namespace
