/*
 * Renders strings to pixel images and checks their size, their line breaks and the exact colours
 * in them. The fonts come from the directory given at build time, and each test gets a fresh
 * rasterizer from the fixture. The expected sizes rest on a grid of cells 8 pixels wide and 16
 * high, where a wide character takes two cells.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextRasterizer.h"

namespace {

using namespace engine::ui;

// Counts exact matches only: a pixel of a slightly different shade or opacity is left out, which
// is what lets the tests tell letters, outline and shadow apart.
int inked(const TextImage& img, std::uint32_t rgba) {
    int n = 0;
    for (auto p : img.pixels) n += p == rgba ? 1 : 0;
    return n;
}

class TextRasterizerTest : public ::testing::Test {
protected:
    TextRasterizer text{{HB_BUILD_FONT_DIR}};
};

TEST_F(TextRasterizerTest, DrawsEveryScriptInCrispPixels) {
    struct Case { const char* what; const char* text; };
    const Case cases[] = {{"Latin", "Mission Complete!"}, {"Cyrillic", "Миссия выполнена"},
                          {"Japanese", "ミッション完了"}, {"Korean", "임무 완료"}, {"Chinese", "任務完成"}};
    for (const Case& c : cases) {
        const TextImage& img = text.render(c.text, TextStyle{});
        EXPECT_EQ(img.height, 16) << c.what;
        EXPECT_GT(img.width, 40) << c.what;
        int white = inked(img, 0xffffffffu);
        int other = 0;
        for (auto p : img.pixels) other += (p != 0u && p != 0xffffffffu) ? 1 : 0;
        EXPECT_GT(white, 30) << c.what << ": the letters show";
        EXPECT_EQ(other, 0) << c.what << ": no smoothed edge pixels";
    }
    EXPECT_EQ(text.render("ミ", TextStyle{}).width, 16) << "wide characters are two cells";
    EXPECT_EQ(text.render("M", TextStyle{}).width, 8);
}

// A tab shows as a space (the endless end line has one), not as the font's boxed "HT".
TEST_F(TextRasterizerTest, ATabDrawsAsASpace) {
    // Both images are kept as copies, because the second render runs before the first image is
    // compared.
    const TextImage tab = text.render("1 enemy\t in 00:09", TextStyle{});
    const TextImage space = text.render("1 enemy  in 00:09", TextStyle{});
    EXPECT_EQ(tab.width, space.width);
    EXPECT_EQ(tab.pixels, space.pixels);
}

TEST_F(TextRasterizerTest, WrapsOnSpacesAndBetweenWideCharacters) {
    TextStyle s;
    // 96 pixels hold 12 narrow or 6 wide characters. "Kill 10" takes 7, and " enemies" would make
    // it 15, so the line breaks at that space.
    s.wrapWidth = 8 * 12;
    EXPECT_EQ(text.wrap("Kill 10 enemies in 60 seconds", s),
              (std::vector<std::string>{"Kill 10", "enemies in", "60 seconds"}));
    EXPECT_EQ(text.wrap("ABCDEFGHIJKLMNOP", s), (std::vector<std::string>{"ABCDEFGHIJKL", "MNOP"}))
        << "a word longer than the line breaks between letters";
    // Thirteen wide characters at six to a line give lines of 6, 6 and 1.
    EXPECT_EQ(text.wrap("敵を十体倒せ一二三四五六七", s).size(), 3u) << "six wide characters fill a line";
    EXPECT_EQ(text.wrap("one\ntwo", TextStyle{}), (std::vector<std::string>{"one", "two"}));
    const TextImage& img = text.render("Kill 10 enemies in 60 seconds", s);
    EXPECT_EQ(img.height, 3 * 16);
}

TEST_F(TextRasterizerTest, OutlineAndShadowFrameTheLetters) {
    TextStyle s;
    s.outline = true;
    s.shadow = true;
    s.outlineColor = engine::Rgba(0, 0, 1, 1);
    s.shadowColor = engine::Rgba(1, 0, 0, 1);
    const TextImage& img = text.render("Go", s);
    EXPECT_EQ(img.width, 16 + 3);
    EXPECT_EQ(img.height, 16 + 3);
    EXPECT_GT(inked(img, 0x0000ffffu), inked(img, 0xffffffffu) / 2) << "an outline all round";
    EXPECT_EQ(inked(img, 0xff0000ffu), 0) << "the outline covers the shadow's pixels";
    TextStyle centred;
    centred.align = HorizontalAlign::Center;
    const TextImage& two = text.render("AAAA\nA", centred);
    // Scans the second line's rows, 16 to 31, column by column from the left. One 8-pixel letter
    // centred in 32 pixels starts its cell at (32 - 8) / 2 = 12. If no ink is found the value
    // stays -1 and the check fails.
    int firstInkOfSecondLine = -1;
    for (int x = 0; x < two.width && firstInkOfSecondLine < 0; ++x)
        for (int y = 16; y < 32; ++y)
            if (two.at(x, y)) { firstInkOfSecondLine = x; break; }
    EXPECT_GE(firstInkOfSecondLine, 12) << "a short line sits in the middle";
}

TEST_F(TextRasterizerTest, AMissingFontGivesAnEmptyImage) {
    TextStyle s;
    s.font = "no-such-font";
    EXPECT_EQ(text.render("x", s).width, 0);
    EXPECT_EQ(text.render("", TextStyle{}).width, 0);
}

} // namespace
