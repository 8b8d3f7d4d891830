/*
 * Tests how the two flying enemies steer and how CircularAttack moves an object round a centre.
 * Headings run against the world axes: x +1 means left and y +1 means down, so a flyer moving
 * toward its heading has a velocity of the opposite sign, while the sprite's x scale equals the
 * heading's x. A pursuing flyer looks for its player only when it is made, so the order of
 * seenPlayer() and flyer() decides whether it hunts or just drifts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EnemyArena.h"
#include "enemies/BasicFlyingScript.h"
#include "enemies/CircularAttack.h"
#include "enemies/FlyingFollows.h"
#include "engine/Log.h"

namespace {

using hivebreak::FlyerScript;

class FlyerTest : public hbtest::EnemyArena {
protected:
    // A flyer of `path` at `at`, heading `direction`, at rest.
    engine::SceneObject& flyer(const std::string& path, engine::Vec3 at, engine::Vec2 direction) {
        engine::SceneObject& f = *release(path, at);
        FlyerScript& s = script(f);
        // A released flyer comes with a random heading, so it is overwritten here, the sprite is
        // turned to match and the velocity cleared; otherwise a test would start from chance.
        s.direction = direction;
        s.faceHeading();
        mover(f).velocity = {};
        return f;
    }
    // A stand-in for the character that sight lines can meet.
    engine::SceneObject& seenPlayer(engine::Vec3 at) {
        auto stand = levelFrom(R"({ "name": "Player", "tag": "Player", "layer": "Player", "components": [
          { "type": "Rigidbody2D", "bodyType": "Kinematic" },
          { "type": "BoxCollider2D", "isTrigger": true, "size": [10, 20] }]})");
        // The fixture shares ownership, so the template outlives this call and lasts as long as
        // the test.
        keep_.push_back(stand);
        return engine().instantiate(*stand, at, {});
    }
    static FlyerScript& script(engine::SceneObject& f) { return *f.getComponent<FlyerScript>(); }
    static platform::CharacterMover2D& mover(engine::SceneObject& f) { return *f.getComponent<platform::CharacterMover2D>(); }
    static engine::Vec3 at(engine::SceneObject& f) { return f.transform().position(); }

    std::vector<std::shared_ptr<engine::Template>> keep_;
};

TEST_F(FlyerTest, EveryNewFlyerClimbsTowardARandomSideFacingIt) {
    for (const char* path : {"Prefabs/Enemies/Flying", "Prefabs/Enemies/FlyingFollows"}) {
        SCOPED_TRACE(path);
        int left = 0;
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& f = *release(path, {40.0f + 16.0f * i, 30});
            EXPECT_EQ(script(f).direction.y, -1.0f);
            EXPECT_EQ(f.transform().localScale().x, script(f).direction.x);
            // x above 0 is left. The two bounds below together demand that both sides come up
            // among the ten.
            left += script(f).direction.x > 0.0f ? 1 : 0;
        }
        EXPECT_GT(left, 0);
        EXPECT_LT(left, 10);
    }
}

// Twenty seconds in the closed arena: every flip of its heading comes from the side it hit,
// it never sinks while climbing, and neither axis goes past runSpeed, which both approach.
TEST_F(FlyerTest, TheBouncingFlyerCrossesDiagonallyAndBouncesOffEverySide) {
    engine::SceneObject& f = flyer("Prefabs/Enemies/Flying", {200, 30}, {-1.0f, -1.0f});
    const FlyerScript& s = script(f);
    const float speed = s.runSpeed;
    int flipsX = 0, flipsY = 0, diagonal = 0;
    float fastestX = 0.0f, fastestY = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // Kept from before the step, because tick() both moves the flyer and flips its heading;
        // the mover's contact flags afterwards tell which side caused the flip.
        const engine::Vec2 heading = s.direction;
        const float y = at(f).y;
        tick();
        const platform::CharacterMover2D& m = mover(f);
        if (s.direction.y != heading.y) {
            ++flipsY;
            EXPECT_TRUE(heading.y < 0.0f ? m.topCollision() : m.isGrounded()) << "frame " << i;
        }
        if (s.direction.x != heading.x) {
            ++flipsX;
            EXPECT_TRUE(heading.x < 0.0f ? m.wallHitRight() : m.wallHitLeft()) << "frame " << i;
        }
        if (heading.y < 0.0f) {
            EXPECT_GE(at(f).y, y - 0.01f) << "sank while climbing at frame " << i;
        }
        EXPECT_EQ(f.transform().localScale().x, s.direction.x);
        ASSERT_LE(std::abs(m.velocity.x), speed + 0.01f);
        ASSERT_LE(std::abs(m.velocity.y), speed + 0.01f);
        fastestX = std::max(fastestX, std::abs(m.velocity.x));
        fastestY = std::max(fastestY, std::abs(m.velocity.y));
        // A frame counts when even the slower axis is above 40% of runSpeed. Over 300 of the 600
        // frames means more than half the flight.
        diagonal += std::min(std::abs(m.velocity.x), std::abs(m.velocity.y)) > 0.4f * speed ? 1 : 0;
        ASSERT_GT(at(f).y, kFloorTop) << "fell out";
    }
    // A flip must come from the wall it was heading for, so two flips in a row need both walls.
    EXPECT_GE(flipsX, 2) << "walls on both sides";
    EXPECT_GE(flipsY, 4) << "ceiling and floor, again and again";
    EXPECT_GT(fastestX, 0.8f * speed);
    EXPECT_GT(fastestY, 0.6f * speed);
    EXPECT_GT(diagonal, 300) << "mostly on the move on both axes at once";
}

TEST_F(FlyerTest, ThePursuingFlyerHeadsForAPlayerInSightOnBothAxes) {
    engine::Log::Capture log;
    engine::SceneObject& p = seenPlayer({40, 22});
    struct Case { engine::Vec3 flyer, player; engine::Vec2 heading; };
    // Under the platform, either way round: nothing between them.
    for (Case c : {Case{{200, 40}, {40, 22}, {1.0f, 1.0f}}, Case{{40, 22}, {200, 40}, {-1.0f, -1.0f}}}) {
        SCOPED_TRACE(testing::Message() << "flyer at x " << c.flyer.x);
        p.transform().setPosition(c.player);
        // It starts facing the wrong way on both axes, so the right heading at the end cannot be
        // left over from the start.
        engine::SceneObject& f = flyer("Prefabs/Enemies/FlyingFollows", c.flyer, -c.heading);
        const float before = (at(f) - at(p)).length();
        seconds(1.0f);
        EXPECT_EQ(script(f).direction, c.heading);
        EXPECT_EQ(f.transform().localScale().x, c.heading.x);
        // Heading and velocity have opposite signs, so their product is negative when it moves the
        // right way: heading 1 with a velocity of -5 gives -5.
        EXPECT_LT(mover(f).velocity.x * c.heading.x, 0.0f);
        EXPECT_LT(mover(f).velocity.y * c.heading.y, 0.0f);
        // The first distance is about 161 (160 across, 18 down), so a second of flight has to
        // bring it under 146.
        EXPECT_LT((at(f) - at(p)).length(), before - 15.0f) << "closes in";
        f.setActive(false);
    }
    EXPECT_TRUE(log.contains("the collider name is Player(Clone)", engine::LogLevel::Warning));
}

TEST_F(FlyerTest, ThePursuingFlyerDriftsAtAFifthOfItsSpeedWhileTheViewIsBlocked) {
    engine::SceneObject& p = seenPlayer({100, kFloorTop + 10}); // under the platform
    engine::SceneObject& f = flyer("Prefabs/Enemies/FlyingFollows", {100, 84}, {1.0f, -1.0f});
    const float drift = (hivebreak::FlyingFollows::kDriftShare * script(f).runSpeed);
    seconds(2.0f);
    EXPECT_EQ(script(f).direction, engine::Vec2(1.0f, -1.0f)) << "keeps its last heading";
    // Velocity has to lie between half the drift and the full drift: under way, but not at hunting
    // speed.
    EXPECT_LT(mover(f).velocity.x, -0.5f * drift) << "on to the left";
    EXPECT_GT(mover(f).velocity.y, 0.5f * drift) << "and up";
    EXPECT_LE(std::abs(mover(f).velocity.x), drift + 0.01f);
    EXPECT_LE(std::abs(mover(f).velocity.y), drift + 0.01f);
    EXPECT_GT(at(f).y, kPlatformTop + 4.0f) << "never fell onto the platform";

    // Out from behind the platform, to its right and below it: it turns on both axes at once.
    p.transform().setPosition({200, at(f).y - 10.0f});
    tick();
    EXPECT_EQ(script(f).direction, engine::Vec2(-1.0f, 1.0f));
    EXPECT_EQ(f.transform().localScale().x, -1.0f);
}

TEST_F(FlyerTest, APursuingFlyerWithNoPlayerOnlyDrifts) {
    engine::SceneObject& f = flyer("Prefabs/Enemies/FlyingFollows", {120, 30}, {-1.0f, -1.0f});
    seenPlayer({40, 22}); // comes after the flyer was made: never looked for
    seconds(2.0f);
    EXPECT_EQ(script(f).direction, engine::Vec2(-1.0f, -1.0f));
    EXPECT_LE(std::abs(mover(f).velocity.x), (hivebreak::FlyingFollows::kDriftShare * script(f).runSpeed) + 0.01f);
    EXPECT_GT(mover(f).velocity.x, 0.0f);
}

TEST_F(FlyerTest, CircularAttackSwingsItsObjectRoundTheOriginAtItsSpeed) {
    engine::SceneObject& head = engine().createObject("Head");
    engine::SceneObject& arm = engine().createObject("Arm");
    arm.transform().setPosition({30, 0, 0});
    auto* swing = arm.addComponent<hivebreak::CircularAttack>();
    swing->headPosition = &head; // at the origin: a circle of radius 30
    // A fixed step makes the angle predictable: after frame i it is speed * i / 30 radians,
    // starting from 0 at (30, 0).
    constexpr float kDt = 1.0f / 30.0f;
    for (int i = 1; i <= 45; ++i) {
        tick(kDt);
        const float angle = swing->speed * kDt * static_cast<float>(i);
        ASSERT_NEAR(swing->angle, angle, 1e-3f);
        const engine::Vec3 p = arm.transform().position();
        ASSERT_NEAR(p.x, 30.0f * std::cos(angle), 1e-2f) << "frame " << i;
        ASSERT_NEAR(p.y, 30.0f * std::sin(angle), 1e-2f) << "frame " << i;
        ASSERT_EQ(p.z, 0.0f);
    }
}

} // namespace
