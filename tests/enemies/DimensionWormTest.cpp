#include <gtest/gtest.h>

#include "BossMission.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "enemies/BossLife.h"
#include "enemies/DWormBullet.h"
#include "enemies/DWormFrontBullet.h"
#include "enemies/DWormTentacleLogicScript.h"
#include "enemies/DimensionWormScript.h"
#include "enemies/EnemyPartLife.h"
#include "enemies/SporeBugBossChainManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "mission/ChallengeManager.h"
#include "platform/TemplatePool.h"

namespace {

using hivebreak::DimensionWormScript;
using States = DimensionWormScript::States;

// The worm on its real template in its real arena (Space 16), the mission playing and a
// stand-in for the character on the floor; its portals stay shut.
class DimensionWormTest : public hbtest::GameFixture {
protected:
    static constexpr float kFloorTop = 24.0f;
    static constexpr engine::Vec3 kHang{294, 108, 0}; // where its portal lets it out

    DimensionWormTest() {
        spawn("Prefabs/Audio/AudioManager");
        spawn("Prefabs/Mission/EnemyExplosionPool");
        spawn("Prefabs/Mission/BloodPool");
        engine::SceneObject* level = spawn("Prefabs/Levels/Space/15");
        manager = level->getComponent<hivebreak::ChallengeManager>();
        manager->isGamePlaying = true;
        player = &engine().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({450, kFloorTop + 12, 0});
        tick();
    }

    DimensionWormScript& release() {
        wormTemplate = prefab("Prefabs/Enemies/DimensionalWorm");
        platform::TemplatePool::instance().createPool(wormTemplate.get(), 1);
        engine::SceneObject* w = platform::TemplatePool::instance().take(wormTemplate.get(), kHang, {});
        manager->activeEnemies += 1;
        return *w->getComponent<DimensionWormScript>();
    }
    // Ticks until the worm enters `s` (false after `limit` seconds).
    bool until(DimensionWormScript& w, States s, float limit = 20.0f) {
        for (int i = 0; i < static_cast<int>(limit * 30.0f); ++i) {
            if (w.state() == s) return true;
            tick();
        }
        return w.state() == s;
    }
    static bool collidersOn(const engine::SceneObject& o) {
        auto* c = o.getComponent<engine::physics::Collider>();
        return c && c->enabled();
    }
    // The tentacles still curled in the worm, and the one out.
    std::vector<hivebreak::DWormTentacleLogicScript*> tentacles() {
        return engine().findComponents<hivebreak::DWormTentacleLogicScript>(true);
    }
    void killTentacle(DimensionWormScript& w) {
        ASSERT_TRUE(w.currentTentacleLife);
        w.currentTentacleLife->takeDamage(1000.0f, 1);
        ticks(2);
    }

    hivebreak::ChallengeManager* manager = nullptr;
    engine::SceneObject* player = nullptr;
    std::shared_ptr<engine::Template> wormTemplate;
};

TEST_F(DimensionWormTest, EachPhaseSetsProtectionCollidersBrightnessAndScaleThenHandsOn) {
    DimensionWormScript& w = release();
    hivebreak::BossLife& life = *w.life.get();
    EXPECT_EQ(w.transform().localScale().x, 0.0f) << "it starts from nothing";
    struct Phase {
        States state;
        float seconds;   // its length on the template
        bool isProtected;
        bool colliders;
        float scaleX;    // at its end, within 0.12
        float color;     // brightness at its end, within 0.12
        States next;
    };
    const Phase phases[] = {
        {States::Intro, 3.0f, true, true, 0.95f, 0.26f, States::MoveBack},
        {States::MoveBack, 2.0f, true, false, 0.45f, 0.2f, States::BackAttack},
        {States::BackAttack, 4.2f, true, false, 0.45f, 0.2f, States::MoveFront},
        {States::MoveFront, 2.0f, true, false, 0.92f, 0.9f, States::FrontAttack},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(static_cast<int>(p.state));
        ASSERT_EQ(w.state(), p.state);
        int frames = 0;
        while (w.state() == p.state && frames < 30 * 10) {
            EXPECT_EQ(life.isProtected, p.isProtected);
            if (p.state != States::Intro) {
                EXPECT_EQ(collidersOn(w.object()), p.colliders);
            }
            const float before = life.lifePoints;
            life.takeDamage(1.0f, 1);
            EXPECT_FLOAT_EQ(life.lifePoints, before) << "out of reach";
            tick();
            ++frames;
        }
        EXPECT_NEAR(frames / 30.0f, p.seconds, 0.15f);
        EXPECT_EQ(w.state(), p.next);
        EXPECT_NEAR(w.transform().localScale().x, p.scaleX, 0.12f);
        EXPECT_NEAR(w.currentColor, p.color, 0.12f);
        const auto* sprite = w.getComponent<engine::render::Sprite>();
        EXPECT_FLOAT_EQ(sprite->color.r, w.currentColor) << "the tint is the brightness";
    }
    // The beam: open to fire, colliders on.
    ASSERT_EQ(w.state(), States::FrontAttack);
    tick();
    EXPECT_FALSE(life.isProtected);
    EXPECT_TRUE(collidersOn(w.object()));
    const float before = life.lifePoints;
    life.takeDamage(2.0f, 1);
    EXPECT_FLOAT_EQ(life.lifePoints, before - 2.0f);
    // Then a tentacle goes out and the worm fades to nothing, out of reach by its colliders.
    ASSERT_TRUE(until(w, States::Tentacle, 6.0f));
    seconds(1.5f);
    EXPECT_FALSE(collidersOn(w.object()));
    EXPECT_FALSE(life.isProtected) << "only its colliders keep shots off it now";
    EXPECT_LT(w.transform().localScale().x, 0.02f);
}

TEST_F(DimensionWormTest, BeamsStartTurnedInTurnAndSweepTowardThePlayersSide) {
    DimensionWormScript& w = release();
    w.tentacleList.clear(); // straight back after every beam
    struct Case {
        float playerX;
        float start;  // degrees
        float sign;   // +1 counter-clockwise (player on the right)
    };
    const Case cases[] = {{450, 0, 1}, {150, 180, -1}, {450, 90, 1}, {150, 270, -1}, {450, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        player->transform().setPosition({c.playerX, kFloorTop + 12, 0});
        ASSERT_TRUE(until(w, States::FrontAttack, 20.0f));
        engine::SceneObject* beam = w.bullet.get();
        ASSERT_NE(beam, nullptr);
        auto norm = [](float a) { return std::fmod(a + 720.0f, 360.0f); };
        EXPECT_NEAR(norm(beam->transform().eulerZ()), c.start, 0.5f);
        // Growth first: the ray stretches to 9 or more with the turn still where it started.
        engine::SceneObject* ray = beam->child(0);
        while (w.state() == States::FrontAttack && ray->transform().localScale().x < 9.0f) tick();
        EXPECT_GE(ray->transform().localScale().x, 9.0f);
        tick();
        const float a0 = beam->transform().eulerZ();
        seconds(1.0f);
        float turned = beam->transform().eulerZ() - a0;
        if (turned > 180.0f) turned -= 360.0f;
        if (turned < -180.0f) turned += 360.0f;
        EXPECT_NEAR(turned, c.sign * 25.0f, 2.0f) << "25 degrees a second";
        // Its burning box grew with it: about ten times the drawn 48 px.
        EXPECT_TRUE(collidersOn(*ray));
        ASSERT_TRUE(until(w, States::MoveBack, 5.0f)) << "no tentacle left: straight back";
        EXPECT_FALSE(w.bullet) << "the beam went back to its pool";
        EXPECT_FALSE(beam->activeSelf());
    }
}

TEST_F(DimensionWormTest, TheBeamBurnsAlongItsDrawnLengthAsItTurns) {
    DimensionWormScript& w = release();
    ASSERT_TRUE(until(w, States::FrontAttack, 20.0f)); // the player is on the right: 0 degrees, turning up
    engine::SceneObject* ray = w.bullet->child(0);
    auto* rayCollider = ray->getComponent<engine::physics::Collider>();
    auto burnsAt = [&](float degrees, float distance) {
        const float r = degrees * 3.14159265f / 180.0f;
        const engine::Vec3 at = w.transform().position();
        const auto hits = engine::physics::Physics2D::instance().overlapPoint(
            {at.x + distance * std::cos(r), at.y + distance * std::sin(r)});
        return std::find(hits.begin(), hits.end(), rayCollider) != hits.end();
    };
    while (w.state() == States::FrontAttack && ray->transform().localScale().x < 9.0f) tick();
    tick();
    EXPECT_TRUE(burnsAt(0.0f, 40.0f));
    EXPECT_TRUE(burnsAt(0.0f, 400.0f)) << "out to the high terrace";
    EXPECT_FALSE(burnsAt(0.0f, 470.0f)) << "no further than drawn";
    EXPECT_FALSE(burnsAt(10.0f, 200.0f));
    seconds(1.0f);
    EXPECT_TRUE(burnsAt(25.0f, 200.0f)) << "the burning box turns with the ray";
    EXPECT_FALSE(burnsAt(0.0f, 200.0f));
}

TEST_F(DimensionWormTest, WithNoPlayerTheBeamIsDroppedAtOnceAndTheTentaclesFollow) {
    DimensionWormScript& w = release();
    ASSERT_TRUE(until(w, States::MoveFront));
    player->remove();
    // The move forward (2 s), then no growth and no sweep: the tentacle goes out at once.
    int frames = 0;
    for (; frames < 30 * 5 && w.state() != States::Tentacle; ++frames) tick();
    EXPECT_NEAR(frames / 30.0f, 2.0f, 0.1f);
    EXPECT_FALSE(w.bullet);
    EXPECT_TRUE(w.currentTentacle);
}

TEST_F(DimensionWormTest, TentaclesGoLastFirstTheirDeathCostsTheWormAndNoneLeftSendsItStraightBack) {
    DimensionWormScript& w = release();
    ASSERT_EQ(w.tentacleList.size(), 3u);
    const std::vector<std::string> order = {"Tentacle3", "Tentacle2", "Tentacle1"};
    for (const std::string& name : order) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(until(w, States::Tentacle, 20.0f));
        ASSERT_TRUE(w.currentTentacle);
        hivebreak::DWormTentacleLogicScript& t = *w.currentTentacle.get();
        EXPECT_EQ(t.object().name(), name);
        EXPECT_EQ(t.object().parent(), nullptr) << "it left the worm";
        EXPECT_TRUE(t.shouldUpdate);
        EXPECT_FALSE(w.currentTentacleLife->isProtected);
        // It stays out, and the worm away, for as long as the tentacle lives.
        seconds(4.0f);
        EXPECT_EQ(w.state(), States::Tentacle);
        const float before = w.life->lifePoints;
        const float part = w.currentTentacleLife->initialLifePoints;
        killTentacle(w);
        EXPECT_FLOAT_EQ(w.life->lifePoints, before - part) << "its life comes off the worm";
        EXPECT_EQ(w.state(), States::MoveBack);
        EXPECT_TRUE(w.getComponent<engine::anim::Animator>()->enabled());
    }
    EXPECT_TRUE(w.tentacleList.empty());
    // None left: the next beam is followed by the move back at once.
    ASSERT_TRUE(until(w, States::FrontAttack, 20.0f));
    ASSERT_TRUE(until(w, States::MoveBack, 8.0f));
    EXPECT_FALSE(w.currentTentacle);
}

TEST_F(DimensionWormTest, ATentacleChasesThePlayerWithItsSegmentsTrailingFromWhereItLeft) {
    DimensionWormScript& w = release();
    ASSERT_TRUE(until(w, States::Tentacle, 20.0f));
    hivebreak::DWormTentacleLogicScript& t = *w.currentTentacle.get();
    auto* chain = t.getComponent<hivebreak::SporeBugBossChainManager>();
    ASSERT_TRUE(chain->hasInited);
    ASSERT_EQ(chain->chain.size(), 6u);
    const engine::Vec2 anchor = chain->basePosition;
    const engine::Vec3 start = t.transform().position();
    EXPECT_NEAR(anchor.x, start.x, 3.0f);
    seconds(2.0f);
    const engine::Vec3 at = t.transform().position();
    const engine::Vec3 target = player->transform().position();
    // 40 px/s toward the player.
    const float moved = std::hypot(at.x - start.x, at.y - start.y);
    EXPECT_NEAR(moved, 80.0f, 5.0f);
    EXPECT_LT(std::hypot(target.x - at.x, target.y - at.y), std::hypot(target.x - start.x, target.y - start.y));
    // The links lie between the anchor and the head, the first nearest the head.
    const engine::Vec2 head = at.xy();
    auto dist = [](engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const engine::Vec2 first = chain->chain.front()->transform().position().xy();
    EXPECT_LT(dist(first, head), 12.0f) << "the first link keeps up with the head";
    for (const engine::ObjectRef& s : chain->chain) {
        const engine::Vec2 p = s->transform().position().xy();
        EXPECT_LE(dist(p, head), dist(anchor, head) + 1.0f);
    }
    // Its death blows the links away with it.
    std::vector<engine::ObjectRef> links = chain->chain;
    killTentacle(w);
    for (const engine::ObjectRef& s : links) EXPECT_FALSE(s) << "a link outlived its tentacle";
}

TEST_F(DimensionWormTest, ABackShotKeepsItsLaunchAimAndSparksExpire) {
    DimensionWormScript& w = release();
    ASSERT_TRUE(until(w, States::BackAttack));
    tick();
    auto shots = engine().findComponents<hivebreak::DWormBullet>();
    ASSERT_EQ(shots.size(), 1u);
    hivebreak::DWormBullet& shot = *shots.front();
    const engine::Vec3 from = shot.transform().position();
    const engine::Vec3 aim = player->transform().position();
    EXPECT_NEAR(shot.playerPosition.x, aim.x, 1e-3f);
    player->transform().setPosition({60, kFloorTop + 12, 0});
    seconds(1.0f);
    // Still on the line from where it left to where the player stood.
    // Still heading where the player stood, not where the player went.
    const engine::Vec3 at = shot.transform().position();
    const float flown = std::hypot(at.x - from.x, at.y - from.y);
    const float want = std::hypot(aim.x - from.x, aim.y - from.y);
    const float dot = ((at.x - from.x) * (aim.x - from.x) + (at.y - from.y) * (aim.y - from.y)) / (flown * want);
    EXPECT_GT(dot, 0.999f);
    EXPECT_NEAR(flown, 110.0f, 10.0f) << "about 110 px a second";
    seconds(1.2f);

    // Sparks from the moves live 2 s each.
    auto sparks = engine().findComponents<hivebreak::DWormFrontBullet>(true);
    ASSERT_FALSE(sparks.empty());
    for (auto* s : sparks) EXPECT_FALSE(s->object().activeSelf()) << "the barrage stopped them; the last ones expired";
}

// Space 16 itself: the worm comes out of its portal, fills the gauge, the gauge follows it
// down, and killing it clears the last mission, which opens Space Endless and loads the ending.
class DimensionWormMissionTest : public hbtest::BossMission {};

TEST_F(DimensionWormMissionTest, TheGaugeFollowsTheWormAndItsDeathLoadsTheEnding) {
    std::vector<int> loaded;
    auto watch = engine().scenes().sceneLoaded.subscribe([&](engine::Scene& scene) { loaded.push_back(scene.buildIndex()); });
    ASSERT_TRUE(startMission("Space/15"));
    DimensionWormScript* w = awaitBoss<DimensionWormScript>();
    ASSERT_NE(w, nullptr) << "the portal releases the worm";
    // Out of the shots' reach: the test is about the gauge and the kill.
    if (engine::SceneObject* p = engine().findWithTag("Player")) DimensionWormScript::SetColliderState(*p, false);
    for (int i = 0; i < 30 * 20 && w->state() != States::FrontAttack; ++i) tick();
    ASSERT_EQ(w->state(), States::FrontAttack);
    expectGaugeFollows(*w->life.get(), 100.0f);
    loaded.clear();
    expectDeathClears(*w->life.get(), {"SpaceEndless"});
    for (int i = 0; i < 30 * 8 && loaded.empty(); ++i) tick();
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.front(), 10) << "the ending scene";
}

} // namespace
