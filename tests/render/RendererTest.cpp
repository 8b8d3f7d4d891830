/*
 * Draws scenes through the headless software renderer and checks chosen pixels of the result, from
 * tint and mirroring to draw order, cameras and the interface. A test places a camera and sprites
 * through the fixture, calls drawNow() and reads the target with at(). Since at() looks at the
 * last frame read, a change to a sprite shows only after another drawNow(). The target is 640 x
 * 360 with y down, so a camera at the origin puts the world origin on pixel (320, 180), and the
 * expected positions are counted from there. The bounds test needs no frame, and the null back end
 * is checked by its records instead of pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderFixture.h"
#include "render/CaseName.h"
#include "engine/ui/Image.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Shader.h"

namespace {

using engine::Rgba;
using engine::render::Shader;

constexpr std::uint32_t kBlack = 0x000000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu;

class Drawing : public hbtest::RenderFixture {};

TEST_F(Drawing, TheTextShaderDrawsEveryVisiblePixelAsAFlatSilhouetteInTheSpriteColour) {
    addCamera(Rgba::black());
    auto& hero = addSprite("Sprites/Test/Hero", {0, 0, 0});
    hero.material.setShader(Shader::find("GUI/Text Shader"));
    const auto& sheet = *hero.image;
    drawNow();
    // Pivot (8, 24) on the world origin: the frame's top-left lands at (312, 156).
    int covered = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 16; ++x) {
            // Alpha is the low byte. A pixel with even a little alpha counts as visible and must
            // come out fully white, not blended.
            bool visible = (sheet.pixel(x, y) & 0xffu) != 0;
            covered += visible;
            EXPECT_EQ(at(312 + x, 156 + y), visible ? kWhite : kBlack) << x << "," << y;
        }
    // Without this, a sheet of only transparent pixels would pass the loop above on an empty black
    // frame.
    EXPECT_GT(covered, 100);

    hero.color = Rgba{1, 0, 0, 1}; // a red flash
    drawNow();
    // Art pixel (6, 1) is dark opaque ink, so pure red here shows that the shader takes nothing
    // from the art's own colour.
    EXPECT_EQ(at(312 + 6, 156 + 1), 0xff0000ffu);
    hero.color = Rgba{3, 3, 3, 1}; // colours above 1 are full white, not wrapped
    drawNow();
    EXPECT_EQ(at(312 + 6, 156 + 1), kWhite);
}

TEST_F(Drawing, TintChannelsAreClampedAtDrawTimeAndTheMaterialColourTintsToo) {
    addCamera(Rgba::black());
    auto& tile = addSprite("Sprites/Test/Tiles", {0, 0, 0});
    const std::uint32_t art = tile.image->pixel(5, 5); // a plain stone pixel
    // The channel checks below are worked out from this colour, so a change to the test art stops
    // the test here instead of failing them confusingly.
    ASSERT_EQ(art, 0x9c8a70ffu);
    tile.color = Rgba{2.0f, 0.5f, 1.0f, 1.0f};
    // Sprite and material colours multiply channel by channel: red 2 x 1, green 0.5 x 1, blue 1 x
    // 0.
    tile.material.color = Rgba{1.0f, 1.0f, 0.0f, 1.0f};
    drawNow();
    std::uint32_t p = at(314 + 5, 174 + 5); // pivot (6, 6) on the origin
    EXPECT_EQ(p >> 24, 0x9cu);                                  // 2 x red: clamped to the art's own red
    // Half of 0x8a (138) is 69; the tolerance of 1 leaves the rounding of the blend open.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xff), 0x8a / 2, 1); // half green
    EXPECT_EQ((p >> 8) & 0xff, 0u);                             // the material took the blue away
}

TEST_F(Drawing, AMirroredSpriteIsTheArtFlippedAboutItsPivot) {
    addCamera(Rgba::black());
    auto& hero = addSprite("Sprites/Test/Hero", {0, 0, 0});
    // The pivot is at x 8 of a frame 16 wide, so the mirrored sprite covers the same columns, 312
    // to 327. Art column 0 lands on 327 and column 15 on 312.
    hero.transform().setLocalScale({-1, 1, 1});
    drawNow();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint32_t art = hero.image->pixel(x, y);
            // Only opaque art is compared: at() forces the alpha byte to 0xff, and see-through
            // pixels take on the background.
            if ((art & 0xffu) == 0xffu) {
                EXPECT_EQ(at(312 + 15 - x, 156 + y), art) << x << "," << y;
            }
        }
}

// Two tiles at the same x and y, told apart by z and order. firstOnTop says whether the one
// created first is the one seen.
struct OrderCase {
    const char* name;
    float zFirst;
    int orderFirst;
    float zSecond;
    int orderSecond;
    bool firstOnTop;
};
// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DrawOrder : public hbtest::RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, NearerZWinsThenTheHigherOrderThenTheLaterObject) {
    const OrderCase& c = GetParam();
    addCamera(Rgba::black());
    auto& first = addSprite("Sprites/Test/Tiles", {0, 0, c.zFirst});
    auto& second = addSprite("Sprites/Test/Tiles", {0, 0, c.zSecond});
    // Flat silhouettes make the colour of one pixel tell which tile is on top, whatever the art
    // holds there.
    for (auto* s : {&first, &second}) s->material.setShader(Shader::find("GUI/Text Shader"));
    first.color = Rgba{1, 0, 0, 1};
    second.color = Rgba{0, 0, 1, 1};
    first.order = c.orderFirst;
    second.order = c.orderSecond;
    drawNow();
    // The tiles are 12 x 12 with the pivot at (6, 6), so both cover this pixel.
    EXPECT_EQ(at(320, 180), c.firstOnTop ? 0xff0000ffu : 0x0000ffffu);
}

// The camera looks towards growing z, so the smaller z is nearer. ZBeforeOrder shows that order
// only settles ties: z 0 with order -5 still covers z 1 with order 100.
INSTANTIATE_TEST_SUITE_P(Drawing, DrawOrder,
                         ::testing::Values(OrderCase{"NearerZ", 0, 0, 1, 0, true},
                                           OrderCase{"FartherZ", 2, 0, 1, 0, false},
                                           OrderCase{"HigherOrderSecond", 1, 0, 1, 5, false},
                                           OrderCase{"HigherOrderFirst", 1, 9, 1, 5, true},
                                           OrderCase{"AllEqualLaterWins", 1, 3, 1, 3, false},
                                           OrderCase{"ZBeforeOrder", 0, -5, 1, 100, true}),
                         hbtest::CaseName());

TEST_F(Drawing, HiddenSpritesObjectsOutsideTheDepthRangeAndSwitchedOffObjectsDrawNothing) {
    addCamera(Rgba::black());
    auto& hidden = addSprite("Sprites/Test/Tiles", {0, 0, 0});
    hidden.setEnabled(false);
    addSprite("Sprites/Test/Tiles", {100, 0, -20}); // behind the camera at z -10
    // Here the whole object is switched off, while `hidden` has only its sprite component
    // disabled; both ways must keep the sprite from drawing.
    auto& off = addSprite("Sprites/Test/Tiles", {-100, 0, 0});
    off.object().setActive(false);
    drawNow();
    EXPECT_EQ(at(320, 180), kBlack);
    EXPECT_EQ(at(420, 180), kBlack);
    EXPECT_EQ(at(220, 180), kBlack);
    hidden.setEnabled(true); // blinking switches it back on
    drawNow();
    // Also proves that the black seen here before came from the switch and not from art that draws
    // nothing at this pixel.
    EXPECT_NE(at(320, 180), kBlack);
}

TEST_F(Drawing, CamerasClearTheirViewportsInDepthOrderAndTheInterfaceDrawsOverTheWorld) {
    auto& left = addCamera(Rgba{1, 0, 0, 1});
    left.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    auto& right = addCamera(Rgba{0, 0, 1, 1});
    right.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
    auto& overlay = addCamera(Rgba{0, 1, 0, 1});
    // Viewports are fractions of the target measured from the lower left. A quarter of 640 x 360
    // is 160 x 90, which is columns 0 to 159 and rows 270 to 359 counted from the top. So (10,
    // 350) is inside, and (170, 350) is just past its right edge and shows the left camera.
    overlay.viewport = {0.0f, 0.0f, 0.25f, 0.25f}; // the lower-left corner, drawn last
    overlay.depth = 5;
    left.depth = 1;
    drawNow();
    EXPECT_EQ(at(10, 10), 0xff0000ffu);
    EXPECT_EQ(at(630, 10), 0x0000ffffu);
    EXPECT_EQ(at(10, 350), 0x00ff00ffu);
    EXPECT_EQ(at(170, 350), 0xff0000ffu);

    addSprite("Sprites/Test/Tiles", {0, 0, 0});
    auto& ui = engine().createObject("Panel");
    auto* image = ui.addComponent<engine::ui::Image>();
    image->color = Rgba::white();
    // Counted from the top, the 20 x 20 square covers rows 170 to 189, so it includes the pixel
    // read below.
    image->rect = {310, 170, 20, 20}; // screen pixels from the bottom-left, over the tile
    drawNow();
    EXPECT_EQ(at(320, 180), kWhite);
    image->setOpacity(0.0f);
    drawNow();
    EXPECT_NE(at(320, 180), kWhite);
}

TEST_F(Drawing, SpriteBoundsFollowThePivotScaleMirrorAndRotation) {
    auto& tile = addSprite("Sprites/Test/Tiles", {10, 20, 0});
    // Position minus pivot: 10 - 6 = 4 and 20 - 6 = 14, with the 12 x 12 size of the frame.
    EXPECT_EQ(tile.bounds(), (engine::Rect{4, 14, 12, 12}));
    tile.transform().setLocalScale({-2, 2, 1});
    // Doubled to 24 x 24 about the pivot: 10 - 12 = -2 and 20 - 12 = 8. The negative scale must
    // not give a negative width.
    EXPECT_EQ(tile.bounds(), (engine::Rect{-2, 8, 24, 24}));
    auto& hero = addSprite("Sprites/Test/Hero", {0, 0, 0}); // feet on the pivot
    EXPECT_EQ(hero.bounds(), (engine::Rect{-8, 0, 16, 24}));
    // A quarter turn to the left takes (x, y) to (-y, x), so the 24 units above the feet now reach
    // from x -24 to 0, and width and height trade places. The comparison has a tolerance because
    // the rotation is not exact in floats.
    hero.transform().setLocalEulerZ(90);
    auto b = hero.bounds();
    EXPECT_NEAR(b.x, -24, 1e-3);
    EXPECT_NEAR(b.width, 24, 1e-3);
    EXPECT_NEAR(b.height, 16, 1e-3);
    // rect() is the frame's place in the sheet, so the rotation leaves it alone.
    EXPECT_EQ(hero.rect(), (engine::render::PixelRect{0, 0, 16, 24}));
}

// Built on the plain engine fixture because RenderFixture's constructor already installs the
// software renderer.
class NullDrawing : public hbtest::EngineFixture {};

TEST_F(NullDrawing, TheNullBackEndRecordsTheDrawOrderAndKeepsNoPixels) {
    auto& renderer = engine::render::RenderSetup::installNull(engine());
    auto& cam = engine().createObject("Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<engine::render::Camera>();
    auto sheet = engine().resources().load<engine::render::SpriteSheet>("Sprites/Test/Tiles");
    ASSERT_TRUE(sheet.ok());
    for (float z : {0.0f, 5.0f}) {
        auto& o = engine().createObject("Tile");
        o.transform().setPosition({0, 0, z});
        o.addComponent<engine::render::Sprite>()->image = {sheet.value(), "Sprites/Test/Tiles"};
    }
    tick();
    // The cast is unchecked and relies on installNull() having put a NullBackend behind this
    // renderer.
    auto& null = static_cast<engine::render::NullBackend&>(renderer.backend());
    ASSERT_EQ(null.records().size(), 3u); // the clear, then far to near
    // The record of a clear has no sheet, which tells it from a sprite's record.
    EXPECT_EQ(null.records()[0].sheet, nullptr);
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_FALSE(renderer.saveScreenshot("/tmp/never.png").ok());
}

} // namespace
