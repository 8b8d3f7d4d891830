/*
 * Checks how the text of a sprite sheet becomes frames, states and pixels, and which error a bad
 * one gives. Most tests hand text straight to SpriteSheetLoader::parse(); the others go through
 * the engine's resources or a temporary assets folder, where file names, shared palettes and size
 * limits matter. The Resources argument of parse() may be null as long as the text has no
 * `palette` line. Expected line numbers and frame positions are counted from the text built in
 * each test, so editing a text means counting again.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "render/CaseName.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/SpriteSheetLoader.h"

namespace {

using engine::render::SpriteSheet;
using engine::render::SpriteSheetLoader;

class SpriteSheetLoading : public hbtest::EngineFixture {
protected:
    // The loaders must be in place before a test asks resources() for a sheet.
    SpriteSheetLoading() { engine::render::RenderSetup::installLoaders(engine()); }
};

TEST_F(SpriteSheetLoading, TheTestHeroHasItsStatesFramesTimingAndPaletteColours) {
    auto loaded = engine().resources().load<SpriteSheet>("Sprites/Test/Hero");
    ASSERT_TRUE(loaded.ok()) << loaded.error().describe();
    const SpriteSheet& s = *loaded.value();
    EXPECT_EQ(s.frameWidth(), 16);
    EXPECT_EQ(s.frameHeight(), 24);
    EXPECT_EQ(s.pivot(), (engine::Vec2{8, 24}));
    ASSERT_EQ(s.states().size(), 3u);
    const auto* run = s.state("Run");
    ASSERT_NE(run, nullptr);
    // Frames are numbered through the whole sheet, not per state, so Run starting at 2 means that
    // two frames come before it. Index 3 is then Run's second frame: column 1 of row 1, or (16,
    // 24) in pixels.
    EXPECT_EQ(run->firstFrame, 2);
    EXPECT_EQ(run->frameCount, 6);
    EXPECT_TRUE(run->loop);
    EXPECT_FALSE(s.state("Jump")->loop);
    EXPECT_FLOAT_EQ(s.frame(run->firstFrame).duration, 0.0833f);
    // Row per state, frame per column.
    EXPECT_EQ(s.frame(run->firstFrame + 1).rect, (engine::render::PixelRect{16, 24, 16, 24}));
    // The width is that of the longest state, the 6 frames of Run, and the height is one row for
    // each of the 3 states.
    EXPECT_EQ(s.pixelWidth(), 6 * 16);
    EXPECT_EQ(s.pixelHeight(), 3 * 24);
    // The top-left corner is transparent; the helmet outline is the palette's ink.
    EXPECT_EQ(s.pixel(0, 0), 0u);
    EXPECT_EQ(s.pixel(6, 1), 0x0e0b14ffu);
}

TEST_F(SpriteSheetLoading, FrameDurationsDefaultPerStateAndCanBeSetPerFrame) {
    // The 0.5 on the state line holds for its first frame, which names no time; the second frame
    // sets its own 0.2. The colour has eight digits, the last two being its alpha.
    auto s = SpriteSheetLoader::parse("size 1 1\ncolor a red #ff000080\nstate A once 0.5\nframe\na\nframe 0.2\n.\n",
                                      "T.sprite", nullptr);
    ASSERT_TRUE(s.ok()) << s.error().describe();
    EXPECT_FLOAT_EQ(s.value()->frame(0).duration, 0.5f);
    EXPECT_FLOAT_EQ(s.value()->frame(1).duration, 0.2f);
    EXPECT_EQ(s.value()->pixel(0, 0), 0xff000080u);
    EXPECT_EQ(s.value()->pivot(), (engine::Vec2{0.5f, 0.5f})); // centre unless set
}

// A text that must be refused. `where` has to match the error's place in full, while `reason` need
// only occur in its message.
struct BadSheet {
    const char* name;
    const char* text;
    const char* where;
    const char* reason;
};
void PrintTo(const BadSheet& c, std::ostream* os) { *os << c.name; }

class BadSheets : public ::testing::TestWithParam<BadSheet> {};

TEST_P(BadSheets, AreRefusedWithTheFileLineAndReason) {
    auto s = SpriteSheetLoader::parse(GetParam().text, "Bad.sprite", nullptr);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().file, "Bad.sprite");
    EXPECT_EQ(s.error().where, GetParam().where);
    EXPECT_NE(s.error().reason.find(GetParam().reason), std::string::npos) << s.error().reason;
}

// Lines and columns count from 1, so the 'z' of "az" is at column 2. Faults found only once a
// block has ended point back to its start: MissingRows gives the line of `frame`,
// StateWithoutFrames that of `state`. NoSize has no line to point at, so its place is empty.
// Inside a row a form feed is read as a colour key, not as a separator, and is written as \x0c to
// be visible in the message.
INSTANTIATE_TEST_SUITE_P(
    SpriteSheetLoading, BadSheets,
    ::testing::Values(
        BadSheet{"UnknownKey", "size 2 1\ncolor a ink #000000\nstate A\nframe\naz\n", "line 5, column 2", "unknown colour key 'z'"},
        BadSheet{"BlankInsideARow", "size 3 1\ncolor a ink #000000\nstate A\nframe\na\fa\n", "line 5, column 2",
                 "unknown colour key '\\x0c'"},
        BadSheet{"RowTooWide", "size 2 1\nstate A\nframe\n...\n", "line 4", "a row of 3 pixels in a sheet 2 wide"},
        BadSheet{"MissingRows", "size 2 2\nstate A\nframe\n..\n", "line 3", "the frame has 1 of 2 rows"},
        BadSheet{"BadColour", "size 2 1\ncolor a ink #12345z\n", "line 2", "expected a colour"},
        BadSheet{"DotAsKey", "size 2 1\ncolor . ink #123456\n", "line 2", "cannot be a colour key"},
        BadSheet{"DuplicateState", "size 1 1\nstate A\nframe\n.\nstate A\n", "line 5", "a second state named 'A'"},
        BadSheet{"FrameBeforeState", "size 1 1\nframe\n", "line 2", "a frame before any 'state' line"},
        BadSheet{"StateBeforeSize", "state A\n", "line 1", "'size' must come before"},
        BadSheet{"ZeroSize", "size 0 4\n", "line 1", "whole numbers from 1 to 1024"},
        BadSheet{"StateWithoutFrames", "size 1 1\nstate A\n", "line 2", "state 'A' has no frames"},
        BadSheet{"BadLoopWord", "size 1 1\nstate A sometimes\n", "line 2", "expected 'loop', 'once'"},
        BadSheet{"UnknownLine", "size 1 1\nflip x\n", "line 2", "unknown line 'flip'"},
        BadSheet{"NoSize", "# nothing here\n", "", "no 'size' line"}),
    hbtest::CaseName());

TEST_F(SpriteSheetLoading, SharedPalettesAreReadFromTheAssetsAndTheirErrorsNameThem) {
    // The text defines no colour itself, so the key C can only come from the palette file.
    auto good = SpriteSheetLoader::parse("size 1 1\npalette Sprites/Palette\nstate A\nframe\nC\n", "P.sprite",
                                         &engine().resources());
    ASSERT_TRUE(good.ok()) << good.error().describe();
    EXPECT_EQ(good.value()->pixel(0, 0), 0x2ad4d4ffu);

    auto missing = SpriteSheetLoader::parse("size 1 1\npalette Sprites/NoSuch\n", "P.sprite", &engine().resources());
    ASSERT_FALSE(missing.ok());
    // The error points at the sheet's own `palette` line, since that is where the wrong name
    // stands.
    EXPECT_EQ(missing.error().describe(), "P.sprite: line 2: cannot read the palette 'Sprites/NoSuch'");

    // A path that climbs out of the assets is refused for its form, with another reason than a
    // palette that cannot be read.
    auto escaping = SpriteSheetLoader::parse("size 1 1\npalette ../../etc/passwd\n", "P.sprite", &engine().resources());
    ASSERT_FALSE(escaping.ok());
    EXPECT_NE(escaping.error().reason.find("bad palette path"), std::string::npos);
}

TEST_F(SpriteSheetLoading, AMissingSheetFileIsAnErrorNamingIt) {
    auto s = engine().resources().load<SpriteSheet>("Sprites/Test/NoSuchSheet");
    ASSERT_FALSE(s.ok());
    // The asset is asked for without an extension; the error names the file with the .sprite that
    // the loader looks for.
    EXPECT_EQ(s.error().file, "Sprites/Test/NoSuchSheet.sprite");
}

// A sheet of `count` one-pixel states, each one row of the sheet.
std::string onePixelStates(int count) {
    std::string text = "size 1 1\n";
    for (int i = 0; i < count; ++i) text += "state S" + std::to_string(i) + "\nframe\n.\n";
    return text;
}

TEST(SpriteSheetBlanks, EveryBlankByteSeparatesWordsAndALineOfThemIsEmpty) {
    for (char blank : {' ', '\t', '\r', '\f', '\v'}) {
        const std::string b(1, blank);
        // Puts the blank in all the places where it may stand: alone on a line, between words,
        // before the first word, after the last one, and on both sides of a pixel row. The row
        // must still be one pixel wide, so blanks around it are dropped. With '\r' this also
        // covers Windows line ends.
        const std::string text = b + "\n" + "size" + b + "1" + b + "1" + b + "\n" + b + b + "\nstate" + b + "A\n" + b +
                                 "frame" + b + "0.5\n" + b + "." + b + "\n";
        auto s = SpriteSheetLoader::parse(text, "Blank.sprite", nullptr);
        ASSERT_TRUE(s.ok()) << "blank byte " << int(blank) << ": " << s.error().describe();
        EXPECT_FLOAT_EQ(s.value()->frame(0).duration, 0.5f);
    }
}

TEST(SpriteSheetLayout, ALongStateGoesOnInTheRowsBelowInsteadOfWideningEveryRow) {
    // One frame, then 40 with only frame 17 inked, then one frame.
    std::string text = "size 1 1\ncolor a ink #102030\nstate A\nframe\na\nstate Long\n";
    for (int i = 0; i < 40; ++i) text += i == 17 ? "frame\na\n" : "frame\n.\n";
    text += "state B\nframe\na\n";
    auto loaded = SpriteSheetLoader::parse(text, "Long.sprite", nullptr);
    ASSERT_TRUE(loaded.ok()) << loaded.error().describe();
    const SpriteSheet& s = *loaded.value();
    EXPECT_EQ(s.pixelWidth(), SpriteSheet::kRowFrames);
    // One row for A, three for the 40 frames of Long at 16 to a row, one for B.
    EXPECT_EQ(s.pixelHeight(), 1 + 3 + 1);
    const auto* longState = s.state("Long");
    ASSERT_NE(longState, nullptr);
    // Frame 17 is one past a full row of 16, so it lies in column 1 of Long's second row. Long
    // starts at y 1, which puts it at y 2.
    EXPECT_EQ(s.frame(longState->firstFrame + 17).rect, (engine::render::PixelRect{1, 2, 1, 1}));
    EXPECT_EQ(s.pixel(1, 2), 0x102030ffu);
    // A state begins on a new row even when the one above has room left: Long's last row holds
    // only 8 frames.
    EXPECT_EQ(s.frame(s.state("B")->firstFrame).rect, (engine::render::PixelRect{0, 4, 1, 1}));
    EXPECT_EQ(s.pixel(0, 4), 0x102030ffu);
}

TEST(SpriteSheetLayout, WideFramesWrapSoonerSoARowStaysWithinTheSideLimit) {
    std::string text = "size 1000 1\nstate A\n";
    for (int i = 0; i < 5; ++i) text += "frame\n" + std::string(1000, '.') + "\n";
    auto s = SpriteSheetLoader::parse(text, "Wide.sprite", nullptr);
    ASSERT_TRUE(s.ok()) << s.error().describe();
    // Four frames of 1000 fit within the side limit of 4096 and a fifth would not, so it goes to
    // the next row long before the usual 16 frames are reached.
    EXPECT_EQ(s.value()->pixelWidth(), 4000);
    EXPECT_EQ(s.value()->frame(4).rect, (engine::render::PixelRect{0, 1, 1000, 1}));
}

TEST(SpriteSheetLayout, TheSheetStopsAtItsSideLimitAtTheFrameThatWouldPassIt) {
    // With one row per state this fills the height exactly, so the limit itself is still allowed.
    auto full = SpriteSheetLoader::parse(onePixelStates(SpriteSheet::kMaxSide), "Full.sprite", nullptr);
    ASSERT_TRUE(full.ok()) << full.error().describe();
    EXPECT_EQ(full.value()->pixelHeight(), SpriteSheet::kMaxSide);

    auto over = SpriteSheetLoader::parse(onePixelStates(SpriteSheet::kMaxSide + 1), "Over.sprite", nullptr);
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().where, "line " + std::to_string(1 + 3 * SpriteSheet::kMaxSide + 2));
    EXPECT_NE(over.error().reason.find("more than 4096 pixels tall"), std::string::npos) << over.error().reason;
}

// A throwaway assets folder for files the real ones must never hold.
class SpriteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hb-sprites-XXXXXX").string();
        // mkdtemp() writes the real name over the X's, so it needs a writable buffer, and root_
        // may be taken from it only afterwards. If it fails, root_ stays empty.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "Sprites");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code form does not throw, so a failed cleanup cannot fail the test.
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path file(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. The folder in `name` must exist already; SetUp() makes only
        // "Sprites".
        std::ofstream(root_ / name, std::ios::binary) << text;
        return root_ / name;
    }

    std::filesystem::path root_;
};

TEST_F(SpriteFiles, APaletteWithALineOfOnlyAFormFeedStillLoads) {
    file("Sprites/Odd.palette", "\f\ncolor a ink #ff0000\n\v\n");
    engine::Resources resources(root_);
    auto s = SpriteSheetLoader::parse("size 1 1\npalette Sprites/Odd\n\f\nstate A\nframe\na\n", "P.sprite", &resources);
    ASSERT_TRUE(s.ok()) << s.error().describe();
    EXPECT_EQ(s.value()->pixel(0, 0), 0xff0000ffu);
}

TEST_F(SpriteFiles, AFileLargerThanAnySheetCouldNeedIsRefusedUnread) {
    // Stretches an empty file to one byte over the limit without writing any content.
    std::filesystem::resize_file(file("Sprites/Huge.sprite", ""), SpriteSheetLoader::kMaxFileBytes + 1);
    std::filesystem::resize_file(file("Sprites/Huge.palette", ""), SpriteSheetLoader::kMaxFileBytes + 1);
    engine::Resources resources(root_);
    auto sheet = SpriteSheetLoader::load("Sprites/Huge", resources);
    ASSERT_FALSE(sheet.ok());
    EXPECT_EQ(sheet.error().file, "Sprites/Huge.sprite");
    // The file would fail on its contents too, so the reason is checked to show that its size was
    // what refused it.
    EXPECT_NE(sheet.error().reason.find("is at most"), std::string::npos) << sheet.error().reason;
    auto palette = SpriteSheetLoader::parse("size 1 1\npalette Sprites/Huge\n", "P.sprite", &resources);
    ASSERT_FALSE(palette.ok());
    // Here the palette file itself is at fault, so it is named instead of the sheet that asked for
    // it.
    EXPECT_EQ(palette.error().file, "Sprites/Huge.palette");
}

} // namespace
