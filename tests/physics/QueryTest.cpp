/*
 * Casts rays and lines through one small scene and checks which colliders are reported, in what
 * order and with what geometry. SetUp builds the same scene for each test: an arena with a floor
 * at y = 12 and a right wall at x = 228, and two bugs in a row between them. The expected numbers
 * follow from that layout, so moving a spawn means reworking them. Masks built from layer names
 * decide which of these a query can see.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "physics/PhysicsFixture.h"

using engine::LayerMask;
using engine::physics::Physics2D;
using engine::physics::RaycastHit2D;

class PhysicsQueries : public hbtest::PhysicsFixture {
protected:
    void SetUp() override {
        spawn("Arena", 0, 120);
        // Two bugs in a row on the floor, right of x = 100: nearer (Near) then farther (Far).
        spawn("Bug", 120, 30).setName("Near");
        spawn("Bug", 160, 30).setName("Far");
        // The step comes after all the spawns, so the tests query the scene as it stands after one
        // fixed step.
        step();
    }
    // The names resolve through the layer table that the fixture's install has filled.
    LayerMask mask(std::initializer_list<std::string> names) { return engine::Layers::table().mask(names); }
};

TEST_F(PhysicsQueries, RaycastReturnsTheFirstHitWithPointNormalDistanceAndFraction) {
    RaycastHit2D hit = Physics2D::raycast({100, 30}, {1, 0}, 200, mask({"Enemy", "Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->object().name(), "Near");
    EXPECT_NEAR(hit.point.x, 114.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 30.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 14.0f, 1e-3f);
    // The fraction is the distance over the ray's full length: 14 / 200 = 0.07.
    EXPECT_NEAR(hit.fraction, 14.0f / 200.0f, 1e-4f);
    // Down onto the floor, upward normal; too short a ray misses; another mask skips the bugs.
    RaycastHit2D floor = Physics2D::raycast({50, 30}, {0, -3}, 100, mask({"Ground"}));
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor.point.y, 12.0f, 1e-3f);
    EXPECT_NEAR(floor.normal.y, 1.0f, 1e-3f);
    // The floor is 30 - 12 = 18 below the start, so a ray of 17 ends one unit short.
    EXPECT_FALSE(Physics2D::raycast({50, 30}, {0, -1}, 17, mask({"Ground"})));
    // With Ground alone in the mask the ray passes through both bugs and reaches the wall, 128
    // units away.
    RaycastHit2D wall = Physics2D::raycast({100, 30}, {1, 0}, 200, mask({"Ground"}));
    EXPECT_EQ(wall.collider->object().name(), "Arena(Clone)");
    EXPECT_NEAR(wall.point.x, 228.0f, 1e-3f);
}

TEST_F(PhysicsQueries, RaycastAllReturnsEveryHitNearestFirst) {
    // The ray reaches x = 300, well past the wall at 228, so both bugs and the wall lie on it.
    auto hits = Physics2D::raycastAll({100, 30}, {1, 0}, 200, mask({"Enemy", "Ground"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->object().name(), "Near");
    EXPECT_EQ(hits[1].collider->object().name(), "Far");
    EXPECT_EQ(hits[2].collider->object().name(), "Arena(Clone)");
    EXPECT_LT(hits[0].distance, hits[1].distance);
    EXPECT_TRUE(Physics2D::raycastAll({100, 30}, {1, 0}, 200, mask({"Pickup"})).empty());
}

TEST_F(PhysicsQueries, LinecastsStopAtTheEndPointAndFillAnArrayNearestFirst) {
    EXPECT_EQ(Physics2D::linecast({100, 30}, {150, 30}, mask({"Enemy"})).collider->object().name(), "Near");
    // The line ends at 110, four units before the near bug's side at 114.
    EXPECT_FALSE(Physics2D::linecast({100, 30}, {110, 30}, mask({"Enemy"})));
    std::array<RaycastHit2D, 2> two;
    // The line ends at 220, before the wall at 228, so the two bugs are the only hits although
    // Ground is in the mask.
    EXPECT_EQ(Physics2D::linecast({100, 30}, {220, 30}, two, mask({"Enemy", "Ground"})), 2);
    EXPECT_EQ(two[0].collider->object().name(), "Near");
    EXPECT_EQ(two[1].collider->object().name(), "Far");
    std::array<RaycastHit2D, 5> five;
    // The return value counts the hits found, not the size of the array: the line ends before Far,
    // so one slot of five is filled.
    EXPECT_EQ(Physics2D::linecast({100, 30}, {150, 30}, five, mask({"Enemy"})), 1);
}

TEST_F(PhysicsQueries, AQueryStartingInsideAColliderReportsItFirst) {
    // A pursuing flyer looks at the player from its own centre: its own body comes first.
    std::array<RaycastHit2D, 2> hits;
    ASSERT_EQ(Physics2D::linecast({120, 30}, {200, 30}, hits, mask({"Enemy"})), 2);
    EXPECT_EQ(hits[0].collider->object().name(), "Near");
    // With no surface crossed on the way in, the hit is placed at the start itself: distance and
    // fraction 0, and a normal pointing back against the line.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].point.x, 120.0f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-6f);
    EXPECT_EQ(hits[1].collider->object().name(), "Far");
    RaycastHit2D first = Physics2D::raycast({120, 30}, {1, 0}, 100, mask({"Enemy"}));
    EXPECT_EQ(first.collider->object().name(), "Near");
    EXPECT_EQ(first.distance, 0.0f);
}

TEST_F(PhysicsQueries, DegenerateRaysDoNotCrash) {
    // A ray without direction still reports the collider it starts in. The zero-length queries
    // below start outside both bugs and find nothing.
    EXPECT_EQ(Physics2D::raycast({120, 30}, {0, 0}, 100, mask({"Enemy"})).collider->object().name(), "Near");
    EXPECT_FALSE(Physics2D::raycast({100, 30}, {1, 0}, 0, mask({"Enemy"})));
    EXPECT_FALSE(Physics2D::raycast({100, 30}, {1, 0}, -5, mask({"Enemy"})));
    EXPECT_FALSE(Physics2D::linecast({100, 30}, {100, 30}, mask({"Enemy"})));
    // Two bugs lie on this line, but an array with no room gives a count of 0.
    std::array<RaycastHit2D, 0> none;
    EXPECT_EQ(Physics2D::linecast({100, 30}, {220, 30}, none, mask({"Enemy"})), 0);
}

TEST_F(PhysicsQueries, SwitchedOffCollidersAreNotHit) {
    // No step runs between the change and the query, so switching off a collider, or its whole
    // object below, must take effect at once.
    engine().find("Near")->getComponent<engine::physics::BoxCollider2D>()->setEnabled(false);
    EXPECT_EQ(Physics2D::raycast({100, 30}, {1, 0}, 200, mask({"Enemy"})).collider->object().name(), "Far");
    engine().find("Far")->setActive(false);
    EXPECT_FALSE(Physics2D::raycast({100, 30}, {1, 0}, 200, mask({"Enemy"})));
}
