// The art as it reaches the screen: colours in their own channels, mirrors the right way
// round, silhouettes, see-through art blended exactly, and the fade's clear and opaque ends.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "render/CaseName.h"

namespace {

using engine::Rgba;
using engine::render::Shader;

constexpr std::uint32_t kBlack = 0x000000ffu;

struct ArtCase {
    const char* name;
    float scaleX, scaleY;
    int frame;
    bool silhouette;
};
void PrintTo(const ArtCase& c, std::ostream* os) { *os << c.name; }

class SpritePixels : public hbtest::RenderFixture, public ::testing::WithParamInterface<ArtCase> {};

// Every pixel of the quad against the sheet's pixel it must show (frame 4 x 3, pivot at its
// top-left), and a ring of background round it.
TEST_P(SpritePixels, EveryPixelShowsItsOwnArtPixelInItsOwnColour) {
    const ArtCase& c = GetParam();
    addCamera(Rgba::black());
    auto& marks = addSprite("Sprites/Test/Marks", {0, 0, 0}, c.frame);
    marks.transform().setLocalScale({c.scaleX, c.scaleY, 1});
    const Rgba flash{0.2f, 0.6f, 1.0f, 1.0f};
    if (c.silhouette) {
        marks.material.setShader(Shader::find(Shader::kSilhouetteName));
        marks.color = flash;
    }
    drawNow();

    const auto& sheet = *marks.image;
    const engine::render::PixelRect f = marks.rect();
    const int kx = static_cast<int>(std::abs(c.scaleX)), ky = static_cast<int>(std::abs(c.scaleY));
    const engine::Rect b = marks.bounds();
    const int left = targetX(b.x), top = targetY(b.yMax());
    for (int y = -1; y <= f.h * ky; ++y)
        for (int x = -1; x <= f.w * kx; ++x) {
            std::uint32_t expected = kBlack;
            if (x >= 0 && y >= 0 && x < f.w * kx && y < f.h * ky) {
                int u = x / kx, v = y / ky;
                if (c.scaleX < 0) u = f.w - 1 - u;
                if (c.scaleY < 0) v = f.h - 1 - v;
                const std::uint32_t art = sheet.pixel(f.x + u, f.y + v);
                if ((art & 0xffu) != 0u) expected = c.silhouette ? 0x3399ffffu : art;
            }
            EXPECT_EQ(at(left + x, top + y), expected) << "quad pixel " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Drawing, SpritePixels,
                         ::testing::Values(ArtCase{"Plain", 1, 1, 0, false},
                                           ArtCase{"SecondFrame", 1, 1, 1, false},
                                           ArtCase{"Mirrored", -1, 1, 0, false},
                                           ArtCase{"MirroredSecondFrame", -1, 1, 1, false},
                                           ArtCase{"UpsideDown", 1, -1, 1, false},
                                           ArtCase{"MirroredBothWays", -1, -1, 0, false},
                                           ArtCase{"MirroredTwiceTheSize", -2, 2, 1, false},
                                           ArtCase{"Silhouette", 1, 1, 0, true},
                                           ArtCase{"MirroredSilhouette", -1, 1, 1, true}),
                         hbtest::CaseName());

TEST_F(SpritePixels, HalfSeeThroughArtBlendsExactlyPlainAndMirrored) {
    addCamera(Rgba::black());
    auto& glass = addSprite("Sprites/Test/Glass", {0, 0, 0});
    drawNow();
    // White at alpha 0x80 over black is 0x80 grey (a blend that shifts by 8 bits gives 0x7f).
    EXPECT_EQ(at(320, 180), 0x808080ffu);
    EXPECT_EQ(at(321, 180), kBlack);
    glass.transform().setLocalScale({-1, 1, 1}); // now left of the pivot
    drawNow();
    EXPECT_EQ(at(318, 180), kBlack);
    EXPECT_EQ(at(319, 180), 0x808080ffu);
}

struct FadeCase {
    const char* name;
    float alpha;
    std::uint32_t expected; // the tile's stone pixel 0x9c8a70 under the fade
};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadePixels : public hbtest::RenderFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadePixels, TheFullScreenFadeDrawsNothingClearAndPlainBlackOpaque) {
    addCamera(Rgba::black());
    addSprite("Sprites/Test/Tiles", {0, 0, 0});
    auto& fade = engine().createObject("FadeElement");
    auto* image = fade.addComponent<engine::ui::Image>();
    image->fullScreen = true;
    image->color = Rgba{0, 0, 0, GetParam().alpha};
    drawNow();
    EXPECT_EQ(at(314 + 5, 174 + 5), GetParam().expected); // pivot (6, 6) on the origin
    EXPECT_EQ(at(0, 0), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Drawing, FadePixels,
                         ::testing::Values(FadeCase{"Clear", 0.0f, 0x9c8a70ffu},
                                           FadeCase{"Half", 0.5f, 0x4d4437ffu},
                                           FadeCase{"Opaque", 1.0f, kBlack}),
                         hbtest::CaseName());

} // namespace
