#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteExport.h"

namespace {

using engine::render::Screenshot;

class Screenshots : public hbtest::RenderFixture {
protected:
    std::filesystem::path folder() {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        auto dir = std::filesystem::temp_directory_path() / "hb-screenshots" / info->name();
        std::filesystem::remove_all(dir);
        return dir;
    }
};

TEST_F(Screenshots, TheLastFrameIsWrittenToPngAndReadsBackPixelForPixel) {
    addCamera(engine::Rgba::fromHex(0x1b3b2a));
    addSprite("Sprites/Test/Hero", {0, 0, 0});
    tick(); // drawn in the frame's last step, as in the game
    auto file = folder() / "sub" / "shot.png";
    auto saved = renderer().saveScreenshot(file);
    ASSERT_TRUE(saved.ok()) << saved.error().describe();
    int w = 0, h = 0;
    auto back = Screenshot::load(file, w, h);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    std::vector<std::uint32_t> drawn;
    ASSERT_TRUE(renderer().backend().readFrame(drawn));
    EXPECT_EQ(back.value(), drawn);
    EXPECT_EQ(back.value()[0], 0x1b3b2affu);
}

TEST_F(Screenshots, EverySheetExportsToAPictureOfItsFrames) {
    auto dir = folder();
    auto written = engine::render::SpriteExport::exportAll(engine().resources(), dir, 2);
    ASSERT_TRUE(written.ok()) << written.error().describe();
    EXPECT_GE(written.value(), 3);
    int w = 0, h = 0;
    auto hero = Screenshot::load(dir / "Sprites/Test/Hero.png", w, h);
    ASSERT_TRUE(hero.ok());
    EXPECT_EQ(w, 6 * 16 * 2);
    EXPECT_EQ(h, 3 * 24 * 2);
    EXPECT_FALSE(Screenshot::savePixels({}, 0, 0, dir / "empty.png").ok());
}

} // namespace
