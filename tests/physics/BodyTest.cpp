/*
 * Checks how rigid bodies fall, rest, bounce, sleep, teleport and come back from a pool in a small
 * walled arena. SetUp() spawns the arena, then each test adds what it needs, steps the world and
 * compares positions within a small tolerance. Expected heights come from the geometry: the
 * floor's top is at 12, the ledge's at 60, and a crate's centre rests 4 above either.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider2D.h"
#include "physics/PhysicsFixture.h"
#include "platform/TemplatePool.h"

using engine::physics::Rigidbody2D;

class PhysicsBodies : public hbtest::PhysicsFixture {
protected:
    void SetUp() override { spawn("Arena", 0, 120); }
};

TEST_F(PhysicsBodies, ArenaWallsAreAFewMergedBoxes) {
    auto* map = engine().find("Arena(Clone)")->getComponent<engine::physics::TileMapCollider2D>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isInWorld());
    EXPECT_EQ(map->rectangles().size(), 5u); // ceiling, floor, two walls, ledge
}

TEST_F(PhysicsBodies, ABodyFallsAndComesToRestOnTheFloor) {
    auto& crate = spawn("Crate", 150, 80);
    auto* rb = crate.getComponent<Rigidbody2D>();
    step();
    EXPECT_LT(crate.transform().position().y, 80.0f);
    EXPECT_LT(rb->velocity().y, 0.0f);
    // The crate falls from 80 to 16 and must then lie still for a while before Box2D lets it
    // sleep, so the run is much longer than the fall.
    steps(240);
    EXPECT_NEAR(crate.transform().position().y, 12.0f + 4.0f, 0.3f); // floor top + half its size
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.5f);
    EXPECT_FALSE(rb->isAwake()); // settled bodies sleep
}

TEST_F(PhysicsBodies, AnImpulseChangesVelocityByImpulseOverMass) {
    auto& crate = spawn("Crate", 150, 60);
    auto* rb = crate.getComponent<Rigidbody2D>(); // mass 2
    // Starts from rest, and no step runs before the checks, so gravity adds nothing: 100 / 2 = 50
    // and 30 / 2 = 15.
    rb->setVelocity({0, 0});
    rb->addImpulse({100, 30});
    EXPECT_NEAR(rb->velocity().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().y, 15.0f, 1e-3f);
    // The new mass leaves the speed of 50 alone and counts for the next impulse only: 50 - 100 / 4
    // = 25.
    rb->setMass(4.0f);
    rb->addImpulse({-100, 0});
    EXPECT_NEAR(rb->velocity().x, 25.0f, 1e-3f);
}

TEST_F(PhysicsBodies, AGrenadeLikeBallBouncesOffTheFloorAndReportsTheHit) {
    auto& ball = spawn("Ball", 150, 90);
    auto* rb = ball.getComponent<Rigidbody2D>();
    float lowest = 1e9f, highAfter = 0.0f;
    bool bounced = false;
    for (int i = 0; i < 120; ++i) {
        step();
        float y = ball.transform().position().y;
        // The first step with upward speed marks the bounce. Heights before it go into lowest, and
        // those from that step on into highAfter.
        if (!bounced && rb->velocity().y > 0.0f) bounced = true;
        if (!bounced) lowest = std::min(lowest, y);
        else highAfter = std::max(highAfter, y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(lowest, 12.0f); // never through the floor
    EXPECT_GT(highAfter, lowest + 10.0f);
    auto& rec = recorder(ball);
    ASSERT_FALSE(rec.collisions.empty());
    // The first hit is the landing. Its normal points up, from the floor towards the ball, and its
    // relative velocity is the one from before the bounce, hence negative.
    const auto& hit = rec.collisions.front();
    EXPECT_EQ(hit.collider->object().name(), "Arena(Clone)");
    EXPECT_NEAR(hit.normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_GE(hit.pointCount, 1);
    EXPECT_NEAR(hit.points[0].y, 12.0f, 0.5f);
    EXPECT_LT(hit.relativeVelocity.y, 0.0f); // it was coming down onto the floor
}

TEST_F(PhysicsBodies, SleepStopsABodyUntilWoken) {
    auto& crate = spawn("Crate", 150, 80);
    auto* rb = crate.getComponent<Rigidbody2D>();
    rb->sleep();
    EXPECT_FALSE(rb->isAwake());
    steps(10);
    // Compared without a tolerance, because a sleeping body is not moved by gravity at all.
    EXPECT_FLOAT_EQ(crate.transform().position().y, 80.0f);
    rb->wakeUp();
    EXPECT_TRUE(rb->isAwake());
    steps(10);
    EXPECT_LT(crate.transform().position().y, 80.0f);
}

TEST_F(PhysicsBodies, SettingThePositionTeleportsTheBody) {
    auto& crate = spawn("Crate", 150, 16);
    steps(5);
    crate.transform().setPosition({60, 90, 0});
    // One step costs only a little height, so a y above 85 shows that the step started from the
    // new position and did not write the old one back.
    step();
    EXPECT_NEAR(crate.transform().position().x, 60.0f, 1e-3f);
    EXPECT_GT(crate.transform().position().y, 85.0f);
    steps(120);
    EXPECT_NEAR(crate.transform().position().y, 60.0f + 4.0f, 0.3f); // landed on the ledge
}

TEST_F(PhysicsBodies, PooledCopiesSwitchOffAndOnAndKeepWorking) {
    auto& pool = platform::TemplatePool::instance();
    const auto& t = prefab("Crate");
    // With a pool of one, the second take must hand out the same object, so the test really sees a
    // reused body and not a fresh one.
    pool.createPool(&t, 1);
    auto* a = pool.take(&t, {150, 80, 0}, {});
    steps(60);
    pool.recycle(*a);
    EXPECT_FALSE(a->getComponent<Rigidbody2D>()->isAwake());
    steps(10);
    auto* b = pool.take(&t, {120, 100, 0}, {});
    ASSERT_EQ(a, b);
    step();
    EXPECT_NEAR(b->transform().position().x, 120.0f, 1e-3f);
    EXPECT_GT(b->transform().position().y, 95.0f); // teleported, not left on the floor
    steps(120);
    EXPECT_NEAR(b->transform().position().y, 16.0f, 0.3f);
    // An impulse on a pooled body works right after the take.
    pool.recycle(*b);
    auto* c = pool.take(&t, {150, 50, 0}, {});
    // No step runs between the take and the impulse, so the body must be usable at once and start
    // from rest: 200 / 2 = 100.
    c->getComponent<Rigidbody2D>()->addImpulse({200, 0});
    EXPECT_NEAR(c->getComponent<Rigidbody2D>()->velocity().x, 100.0f, 1e-3f);
}

TEST_F(PhysicsBodies, ComponentOrderDoesNotMatter) {
    auto& crate = spawn("CrateColliderFirst", 150, 60);
    auto* rb = crate.getComponent<Rigidbody2D>();
    int fixtures = 0;
    // Exactly one fixture means that the collider was neither lost nor added twice when it came
    // before the body. The mass must still be the template's 2.
    for (auto* f = rb->body()->GetFixtureList(); f; f = f->GetNext()) ++fixtures;
    EXPECT_EQ(fixtures, 1);
    EXPECT_FLOAT_EQ(rb->body()->GetMass(), 2.0f);
    steps(120);
    EXPECT_NEAR(crate.transform().position().y, 16.0f, 0.3f);
}

TEST_F(PhysicsBodies, TemplateCopiesHaveBodiesOfTheirOwn) {
    auto& a = spawn("Crate", 100, 80);
    auto& b = spawn("Crate", 180, 80);
    // 400 / 2 = 200 upwards lifts the first crate, while the second falls straight down as if
    // alone. A shared body would move both.
    a.getComponent<Rigidbody2D>()->addImpulse({0, 400});
    steps(5);
    EXPECT_GT(a.transform().position().y, 80.0f);
    EXPECT_LT(b.transform().position().y, 80.0f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 180.0f);
}

TEST_F(PhysicsBodies, ASwitchedOffColliderIsOutOfTheWorld) {
    auto& crate = spawn("Crate", 150, 30);
    auto* arena = engine().find("Arena(Clone)");
    arena->getComponent<engine::physics::TileMapCollider2D>()->setEnabled(false);
    steps(60);
    EXPECT_LT(crate.transform().position().y, 0.0f); // fell through the missing floor
    arena->getComponent<engine::physics::TileMapCollider2D>()->setEnabled(true);
    EXPECT_TRUE(arena->getComponent<engine::physics::TileMapCollider2D>()->isInWorld());
}

TEST_F(PhysicsBodies, ABodyLeavingTheWorldBoundsIsStopped) {
    auto& crate = spawn("Crate", 1990, 0);
    // 600 per second is 10 per step, so 30 steps would carry the crate from 1990 to 2290. Staying
    // below 2020 means that it was stopped within the first few.
    crate.getComponent<Rigidbody2D>()->setVelocity({600, 0});
    steps(30);
    EXPECT_FALSE(crate.getComponent<Rigidbody2D>()->isAwake());
    EXPECT_LT(crate.transform().position().x, 2020.0f);
    EXPECT_TRUE(log.containsFragment("left the world bounds"));
}
