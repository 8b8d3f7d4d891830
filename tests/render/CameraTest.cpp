/*
 * Checks the arithmetic between world units, screen pixels and window pixels on a 640 x 360
 * reference screen. A table of cameras is converted from world to screen and back, and a second
 * fixture follows one camera's visible rectangle as its settings change. The letterbox tests then
 * fit that screen into windows of other sizes and map window points back onto it. Screen y grows
 * upward while window y grows downward, so the last step also flips y.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "render/CaseName.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::render::Camera;
using engine::render::Letterbox;
using engine::Rect;

struct CameraCase {
    const char* name;
    // Half the visible height in world units: 180 shows 360 units, one per pixel on the full
    // screen.
    float size;
    // In fractions of the screen, measured from its lower left corner.
    Rect viewport;
    Vec3 cameraAt;
    Vec3 world;
    // x and y are pixels from the lower left; z is the distance from the camera, so world z 5 seen
    // from -10 gives 15.
    Vec3 screen; // expected
};
// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraConversion : public hbtest::EngineFixture, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraConversion, WorldToScreenAndBackAgree) {
    const CameraCase& c = GetParam();
    auto& o = engine().createObject("Camera");
    o.transform().setPosition(c.cameraAt);
    auto* cam = o.addComponent<Camera>();
    cam->orthographicSize = c.size;
    cam->viewport = c.viewport;
    Vec3 s = cam->worldToScreen(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3);
    // Starts from the expected point, not from s, so an error in one direction cannot be cancelled
    // by the same error in the other.
    Vec3 w = cam->screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    EXPECT_NEAR(w.z, c.world.z, 1e-3);
}

const Rect kFull{0, 0, 1, 1};

// Pixels per unit are the viewport's pixel height over twice the size, and offsets from the camera
// are added to the viewport's centre. For QuarterViewport that is 90 / 360 = 0.25 around (320,
// 135), so (40, 80) lands on (330, 155).
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraConversion,
    ::testing::Values(
        // One world unit per pixel: the camera's position is the screen centre.
        CameraCase{"CentreIsTheCamera", 180, kFull, {0, 0, -10}, {0, 0, 0}, {320, 180, 10}},
        CameraCase{"LowerLeftCorner", 180, kFull, {0, 0, -10}, {-320, -180, 0}, {0, 0, 10}},
        CameraCase{"MovedCamera", 180, kFull, {100, 50, -10}, {110, 30, 5}, {330, 160, 15}},
        // Half the size: two pixels a unit.
        CameraCase{"HalfSize", 90, kFull, {0, 0, -10}, {10, -10, 0}, {340, 160, 10}},
        // Bigger than the screen: 0.5 pixel a unit (the menus' wide views).
        CameraCase{"DoubleSize", 360, kFull, {0, 0, 0}, {-640, 360, 250}, {0, 360, 250}},
        // A viewport on the right half: its centre is x 480, its scale set by its height.
        CameraCase{"RightHalfViewport", 180, Rect{0.5f, 0, 0.5f, 1}, {0, 0, -10}, {10, 0, 0}, {490, 180, 10}},
        // A pillar-boxed viewport of a quarter of the height: 0.25 pixel a unit.
        CameraCase{"QuarterViewport", 180, Rect{0.25f, 0.25f, 0.5f, 0.25f}, {0, 0, -10}, {40, 80, 0}, {330, 155, 10}}),
    hbtest::CaseName());

class CameraViews : public hbtest::EngineFixture {};

TEST_F(CameraViews, TheVisibleRectangleFollowsSizeAspectAndViewport) {
    auto& o = engine().createObject("Camera");
    o.transform().setPosition({10, 20, -10});
    auto* cam = o.addComponent<Camera>();
    // Nothing is set yet, so this also pins the defaults: size 180 and the full viewport. The left
    // edge is 10 - 320 = -310.
    EXPECT_EQ(cam->worldView(), (Rect{-310, -160, 640, 360}));
    cam->orthographicSize = 90;
    EXPECT_EQ(cam->worldView(), (Rect{-150, -70, 320, 180}));
    cam->viewport = {0, 0, 0.5f, 1};
    // Half the width is 320 pixels at two per unit, so 160 units are visible, starting at 10 - 80
    // = -70. The height is unchanged.
    EXPECT_EQ(cam->worldView(), (Rect{-70, -70, 160, 180}));
    EXPECT_EQ(Camera::screenWidth(), 640);
    EXPECT_EQ(Camera::screenHeight(), 360);
    // Depth counts from the camera's z of -10: 0 is 10 away, while 991 is 1001 away and past the
    // far plane.
    EXPECT_TRUE(cam->inDepthRange(0));
    EXPECT_FALSE(cam->inDepthRange(-10)); // on the camera: in front of the near plane
    EXPECT_FALSE(cam->inDepthRange(991));

    EXPECT_EQ(Camera::main(), nullptr); // not tagged
    o.setTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);
}

struct BoxCase {
    const char* name;
    int width, height;
    float scale;
    // In window pixels, with y measured from the top.
    engine::render::PixelRect picture;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Letterboxing : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Letterboxing, TheReferenceViewScalesByWholeNumbersAndCentres) {
    const BoxCase& c = GetParam();
    // The smaller of the two window ratios decides, rounded down once it is at least 1. For 1366 x
    // 768 both are about 2.13, so the scale is 2 and the spare 86 x 48 pixels are halved into
    // margins of 43 and 24.
    Letterbox box = Letterbox::fit(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_EQ(box.picture, c.picture);
}

// The Windows prefix names this suite Windows/Letterboxing, which keeps it apart from the plain
// Letterboxing test below.
INSTANTIATE_TEST_SUITE_P(Windows, Letterboxing,
                         ::testing::Values(BoxCase{"Exact", 640, 360, 1, {0, 0, 640, 360}},
                                           BoxCase{"FullHd", 1920, 1080, 3, {0, 0, 1920, 1080}},
                                           BoxCase{"Laptop", 1366, 768, 2, {43, 24, 1280, 720}},    // bars all round
                                           BoxCase{"Tall", 2560, 1600, 4, {0, 80, 2560, 1440}},   // letterbox
                                           BoxCase{"Square", 1000, 1000, 1, {180, 320, 640, 360}},  // square window
                                           BoxCase{"Small", 320, 360, 0.5f, {0, 90, 320, 180}}),  // smaller: a fraction
                         hbtest::CaseName());

TEST(Letterboxing, WindowPointsMapToScreenPointsAndBarsMapToNothing) {
    Letterbox box = Letterbox::fit(1366, 768); // scale 2 at (43, 24)
    auto centre = box.toScreen({43 + 640, 24 + 360});
    ASSERT_TRUE(centre.has_value());
    EXPECT_EQ(*centre, (Vec2{320, 180}));
    auto topLeft = box.toScreen({43, 24});
    ASSERT_TRUE(topLeft.has_value());
    EXPECT_EQ(*topLeft, (Vec2{0, 360})); // screen y grows upward
    // The picture's last window pixel: 1279 / 2 = 639.5 across and 360 - 719 / 2 = 0.5 up, still
    // inside.
    auto lowRight = box.toScreen({43 + 1279, 24 + 719});
    ASSERT_TRUE(lowRight.has_value());
    EXPECT_EQ(*lowRight, (Vec2{639.5f, 0.5f}));
    EXPECT_FALSE(box.toScreen({10, 300}).has_value()); // the left bar
    EXPECT_FALSE(box.toScreen({700, 760}).has_value()); // the bottom bar
}

} // namespace
