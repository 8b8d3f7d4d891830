// The outline texture of a sheet: white on the clear pixels beside the art, each frame on its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteSheet.h"
#include "engine/render/TexturePixels.h"

namespace {

using engine::render::PixelOrder;
using engine::render::SpriteFrame;
using engine::render::SpriteSheet;
using engine::render::TexturePixels;
using engine::render::TextureVariant;

// Two 3 x 3 frames side by side from rows of '#' (art) and '.' (clear); the outline drawn back
// as 'o' (ring) and '.' (nothing).
std::string outlineOf(const std::vector<std::string>& rows, bool flipX = false) {
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<std::uint32_t> pixels;
    for (const std::string& r : rows)
        for (char c : r) pixels.push_back(c == '#' ? 0x802010ffu : 0u);
    SpriteSheet sheet(3, 3, {0, 0}, {}, {SpriteFrame{{0, 0, 3, 3}}, SpriteFrame{{3, 0, 3, 3}}}, w, h, pixels);
    TextureVariant v;
    v.outline = true;
    v.flipX = flipX;
    const auto out = TexturePixels::make(sheet, v, PixelOrder::Rgba);
    std::string drawn;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) drawn += out[static_cast<std::size_t>(y * w + x)] == 0xffffffffu ? 'o' : '.';
        drawn += '\n';
    }
    return drawn;
}

TEST(OutlinePixels, RingsTheArtFourWaysAndNeverCrossesIntoTheNextFrame) {
    EXPECT_EQ(outlineOf({"......", ".#....", "......"}), ".o....\no.o...\n.o....\n");
    // Art on the first frame's right edge: no ring on the next frame's first column.
    EXPECT_EQ(outlineOf({"......", "..#...", "......"}), "..o...\n.o....\n..o...\n");
    // Art pixels themselves never carry the ring, and diagonals are not rung.
    EXPECT_EQ(outlineOf({"....##", "......", "#....."}), "...o..\no...oo\n.o....\n");
    EXPECT_EQ(outlineOf({"......", ".#....", "......"}, true), "....o.\n...o.o\n....o.\n") << "mirrored with the art";
}

} // namespace
