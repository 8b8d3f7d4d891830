/*
 * Checks the way pixels get to disk and back: the last frame saved as PNG, sheets exported as
 * pictures, and a save that runs out of room. The first two write into a folder named for the
 * running test and read the picture back with Screenshot::load. The last runs the save in a child
 * process under a file-size limit, then looks from the parent at what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FileSizeLimit.h"
#include "RenderFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteExport.h"

namespace {

using engine::render::Screenshot;

class Screenshots : public hbtest::RenderFixture {
protected:
    // Deletes the test's folder and returns its path without creating it again. Call it once,
    // before writing, as a second call would remove the files already saved.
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
    // Neither the test's folder nor "sub" exists at this point, so saving has to create the
    // missing parents.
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
    // The hero stands in the middle of the frame, so the first pixel is the camera's background
    // with full alpha.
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
    // The longest state has 6 frames of 16 pixels and the sheet has 3 rows of 24; at scale 2 that
    // is 192 x 144.
    EXPECT_EQ(w, 6 * 16 * 2);
    EXPECT_EQ(h, 3 * 24 * 2);
    // A picture with no pixels is an error, not an empty file.
    EXPECT_FALSE(Screenshot::savePixels({}, 0, 0, dir / "empty.png").ok());
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A full disk (here a file-size limit) while the share sheet's picture is written: the picture
// from before stays, or there is none, never a cut-off or empty file.
TEST(ScreenshotOnAFullDisk, LeavesThePictureBeforeOrNone) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "hb-screenshots" / "FullDisk";
    fs::remove_all(folder);
    const fs::path file = folder / "share.png";
    // Noise, so the picture cannot be packed into a few bytes.
    std::vector<std::uint32_t> pixels(640u * 360u);
    std::uint32_t x = 1234;
    // The unsigned product wraps at 32 bits, giving a different-looking value at each step; the
    // low byte is set so that all pixels are opaque. Raw, that is 921600 bytes against a limit of
    // 65536.
    for (std::uint32_t& p : pixels) p = (x = x * 1664525u + 1013904223u) | 0xffu;
    const auto saveUnderLimit = [&] {
        // The inner result becomes the child's exit code: 0 when the save failed with "File too
        // large", 1 when it wrongly succeeded, 2 when it failed for another reason.
        return hbtest::runUnderFileSizeLimit(64 * 1024, [&] {
            auto saved = Screenshot::savePixels(pixels, 640, 360, file);
            if (saved.ok()) return 1;
            return saved.error().describe().find("File too large") == std::string::npos ? 2 : 0;
        });
    };

    hbtest::ChildEnd end = saveUnderLimit();
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    EXPECT_FALSE(fs::exists(file));

    // A flat 16 x 9 picture, saved without the limit, stands in as the earlier one; the failed
    // save must then leave it byte for byte the same.
    ASSERT_TRUE(Screenshot::savePixels(std::vector<std::uint32_t>(16u * 9u, 0x1b3b2affu), 16, 9, file).ok());
    const std::string before = readFile(file);
    end = saveUnderLimit();
    EXPECT_TRUE(end.exited && end.code == 0) << end.describe();
    EXPECT_EQ(readFile(file), before);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<fs::path>{"share.png"}) << "no temporary is left behind";
}

} // namespace
