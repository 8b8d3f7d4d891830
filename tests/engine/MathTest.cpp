/*
 * Checks the engine's scalar helpers and its quaternion against small results worked out by hand,
 * with a table for the cases that reduce to one number and separate checks for a rotated vector
 * and the zero quaternion.
 */
#include <gtest/gtest.h>

#include "engine/MathUtil.h"
#include "engine/Quaternion.h"

namespace {

using namespace engine;

TEST(MathTest, BlendsAndSteps) {
    struct Case { float got, want; const char* what; };
    // With length 2, pingPong runs a lap of 4: 3 is on the way back and gives 4 - 3 = 1, while 5
    // wraps to 1 on the way out again.
    const Case cases[] = {
        {math::lerp(0, 10, 0.25f), 2.5f, "lerp"},
        {math::lerp(0, 10, 2.0f), 10.0f, "lerp clamps t above 1"},
        {math::lerp(0, 10, -1.0f), 0.0f, "lerp clamps t below 0"},
        {math::pingPong(3.0f, 2.0f), 1.0f, "ping-pong comes back"},
        {math::pingPong(5.0f, 2.0f), 1.0f, "ping-pong second lap"},
        {math::pingPong(1.5f, 2.0f), 1.5f, "ping-pong going out"},
        {math::moveTowards(0, 10, 3), 3.0f, "move-towards steps"},
        {math::moveTowards(9, 10, 3), 10.0f, "move-towards does not overshoot"},
        {math::moveTowards(0, -10, 3), -3.0f, "move-towards backwards"},
        {math::sign(0.0f), 1.0f, "sign of zero is +1"},
        {Quaternion::fromEulerZ(270).eulerZ(), 270.0f, "Euler z round trip"},
        {Quaternion::fromEulerZ(-90).eulerZ(), 270.0f, "Euler z reads in [0, 360)"},
        {(Quaternion::fromEulerZ(30) * Quaternion::fromEulerZ(60)).eulerZ(), 90.0f, "rotations compose"},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, 1e-4) << c.what;
    Vec3 r = Quaternion::fromEulerZ(90).rotate({1, 0, 0});
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // A zero quaternion has no length to divide by, so normalized() answers with the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}

} // namespace
