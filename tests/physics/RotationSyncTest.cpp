#include <gtest/gtest.h>

#include <box2d/box2d.h>
#include <cmath>
#include <cstring>

#include "engine/physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"

using engine::Quaternion;
using engine::physics::Rigidbody2D;

// Rotations between the objects and their bodies: what turns reaches the other side, and what
// does not turn is left exactly as it was.
class RotationSync : public hbtest::PhysicsFixture {
protected:
    void SetUp() override { spawn("Arena", 0, 120); }

    static b2Body& body(engine::SceneObject& o) { return *o.getComponent<Rigidbody2D>()->body(); }
    // The body's angle in degrees, [0, 360).
    static float bodyDegrees(engine::SceneObject& o) {
        float d = std::fmod(body(o).GetAngle() * 57.2957795f, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    }
    static bool sameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(RotationSync, ARollingBallTurnsItsObject) {
    auto& ball = spawn("Ball", 60, 15.5f);
    ball.getComponent<Rigidbody2D>()->setVelocity({90, 0});
    steps(20);
    ASSERT_GT(std::fabs(body(ball).GetAngle()), 0.5f); // it rolled
    EXPECT_NEAR(ball.transform().eulerZ(), bodyDegrees(ball), 1e-3f);
    steps(20);
    EXPECT_NEAR(ball.transform().eulerZ(), bodyDegrees(ball), 1e-3f);
}

// A turn by code reaches a body that is still, whether it can turn or not.
TEST_F(RotationSync, ATurnByCodeReachesTheBody) {
    for (const char* name : {"Crate", "Ball"}) {
        SCOPED_TRACE(name);
        auto& o = spawn(name, 150, 40);
        steps(90); // landed and still
        o.transform().rotateZ(37.0f);
        o.transform().rotateZ(20.0f);
        const float degrees = o.transform().eulerZ();
        step();
        EXPECT_NEAR(bodyDegrees(o), degrees, 1e-3f);
        EXPECT_NEAR(o.transform().eulerZ(), bodyDegrees(o), 1e-3f);
        o.remove();
        step();
    }
}

TEST_F(RotationSync, ABodyThatCannotTurnKeepsItsRotationBitForBit) {
    auto& crate = spawn("Crate", 150, 80);
    crate.transform().rotateZ(37.0f); // not a rotation the world would write for 37 degrees
    crate.transform().rotateZ(20.0f);
    const Quaternion set = crate.transform().rotation();
    for (int i = 0; i < 120; ++i) { // falls, lands, settles
        step();
        ASSERT_TRUE(sameBits(crate.transform().rotation(), set)) << "step " << i;
    }
    EXPECT_NEAR(bodyDegrees(crate), 57.0f, 1e-3f);
}

TEST_F(RotationSync, AStillBodyKeepsItsRotationBitForBit) {
    auto& ball = spawn("Ball", 150, 15);
    body(ball).SetSleepingAllowed(false); // awake, so the world looks at it every step
    steps(60);
    body(ball).SetLinearVelocity({0, 0});
    body(ball).SetAngularVelocity(0);
    step();
    const Quaternion rest = ball.transform().rotation();
    const float angle = body(ball).GetAngle();
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_EQ(body(ball).GetAngle(), angle) << "the ball did not stay still";
        ASSERT_TRUE(sameBits(ball.transform().rotation(), rest)) << "step " << i;
    }
    // Turned again by the world, the object follows.
    body(ball).SetAngularVelocity(3.0f);
    steps(2);
    EXPECT_NEAR(ball.transform().eulerZ(), bodyDegrees(ball), 1e-3f);
}

TEST_F(RotationSync, TurningAParentTurnsItsChildsBody) {
    auto& parent = engine().createObject("Holder");
    parent.transform().setPosition({150, 60, 0});
    auto& crate = engine().instantiate(prefab("Crate"), engine::Vec3{150, 80, 0}, Quaternion{});
    crate.setParent(&parent);
    step();
    parent.transform().setEulerZ(30.0f);
    step();
    EXPECT_NEAR(bodyDegrees(crate), 30.0f, 1e-3f);
}
