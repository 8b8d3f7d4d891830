/*
 * Covers scripted input from text to held keys. InputScript::parse turns lines of frame number,
 * verb and arguments into steps sorted by frame, or into an error with file, position and reason,
 * and InputScript::load does the same for a file on disk after refusing folders and devices. The
 * last test hands a parsed script to an InputScriptPlayer running as an engine system and reads
 * the keyboard after each tick, which pins down the frame in which a step takes effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "engine/input/Input.h"
#include "platform/GamepadInput.h"

namespace {

using app::InputScript;
using engine::input::Key;

TEST(InputScriptTest, ReadsEveryVerbInFrameOrder) {
    auto s = InputScript::parse(R"(# a short run
        10 press right      # run
        40 release right
        12 tap jump
        20 hold fire 30
        50 touch 1 600 30.5
        55 lift 1
        60 pad attach
        61 pad press jump
        62 pad release left
        90 quit
    )", "run.txt");
    ASSERT_TRUE(s.ok()) << s.error().describe();
    const auto& steps = s.value().steps();
    // Eleven lines of text give ten steps, since the leading comment line makes none. In frame
    // order they are 10, 12, 20, 40, 50, 55, 60, 61, 62 and 90, which is what the indices below
    // rely on: the release written second lands at index 3.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[0].key, Key::Right);
    EXPECT_EQ(steps[1].frame, 12); // sorted by frame
    EXPECT_EQ(steps[1].key, Key::Up);
    EXPECT_EQ(steps[2].frames, 30);
    EXPECT_EQ(steps[2].key, Key::X);
    EXPECT_FLOAT_EQ(steps[4].at.y, 30.5f);
    EXPECT_EQ(steps[7].button, platform::PadButton::Action1);
    EXPECT_TRUE(steps[8].padDirection);
    EXPECT_EQ(steps[9].verb, InputScript::Verb::Quit);
}

TEST(InputScriptTest, ErrorsNameTheFileLineColumnAndReason) {
    // column counts from 1 and points at the start of the offending word, or just past the end
    // when a word is missing. In "5 press rocket" the bad word starts at column 9; "5 press" is
    // seven characters long, so the missing control is reported at column 8.
    struct Case {
        const char* text;
        int column;
        const char* says;
    };
    const Case cases[] = {
        {"x press right", 1, "frame number"},
        {"-3 press right", 1, "frame number"},
        {"5", 2, "no verb"},
        {"5 press", 8, "expected"},
        {"5 press right now", 15, "expected"},
        {"5 press rocket", 9, "unknown control or key 'rocket'"},
        {"5 hold fire 0", 13, "from 1 to 2592000"},
        {"5 touch 1 20", 13, "expected"},
        {"5 touch a 20 30", 9, "touch id"},
        {"5 pad press banana", 13, "unknown pad control"},
        {"  5 dance", 5, "unknown verb 'dance'"},
        {"5\tdance", 3, "unknown verb 'dance'"},
        {"5 press ミ rocket", 11, "expected"}, // columns count characters, not bytes
        // Frame numbers and counts stay in range, so no sum of them can overflow.
        {"2147483648 quit", 1, "from 0 to 2147483647"},
        {"9223372036854775808 quit", 1, "from 0 to 2147483647"},
        {"5 hold fire 9223372036854775807", 13, "from 1 to 2592000"},
        {"5 hold fire 2592001", 13, "from 1 to 2592000"},
        // A touch lands in the reference view, on a real number.
        {"5 touch 1 nan 30", 11, "not 'nan'"},
        {"5 touch 1 20 inf", 14, "not 'inf'"},
        {"5 touch 1 -inf 30", 11, "not '-inf'"},
        {"5 touch 1 1e39 30", 11, "x from 0 to 640"},
        {"5 touch 1 641 30", 11, "x from 0 to 640"},
        {"5 touch 1 20 -0.5", 14, "y from 0 to 360"},
        {"5 touch 99999999999999999999 20 30", 9, "touch id"},
    };
    for (const Case& c : cases) {
        auto s = InputScript::parse(std::string("# header\n") + c.text, "bad.txt");
        ASSERT_FALSE(s.ok()) << c.text;
        EXPECT_EQ(s.error().file, "bad.txt");
        EXPECT_EQ(s.error().where, "line 2, column " + std::to_string(c.column)) << c.text;
        EXPECT_NE(s.error().reason.find(c.says), std::string::npos) << s.error().reason;
    }
}

TEST(InputScriptTest, TheLargestFrameAndHoldAreAccepted) {
    auto s = InputScript::parse("2147483647 hold fire 2592000\n0 touch 0 0 0\n1 touch 3 640 360\n", "edge.txt");
    ASSERT_TRUE(s.ok()) << s.error().describe();
    // The hold comes first in the text but last by frame, so back() finds it. 2147483647 + 2592000
    // is 2150075647, which no longer fits a signed 32-bit number, so the sum must be taken in a
    // wider type.
    EXPECT_EQ(s.value().steps().back().frame + s.value().steps().back().frames, 2147483647LL + 2592000LL);
}

TEST(InputScriptTest, BinaryBytesInAScriptAreQuotedEscapedOnOneLine) {
    static constexpr char kText[] = "0 pr\x1b[2J\x01\x7f\xff\0ess right\n";
    // The length is passed explicitly because the text holds a zero byte, where building from the
    // bare pointer would stop. The 1 taken off is the literal's own terminator.
    const std::string text(kText, sizeof kText - 1);
    auto s = InputScript::parse(text, "binary.bin");
    ASSERT_FALSE(s.ok());
    const std::string line = s.error().describe();
    EXPECT_EQ(line, R"(binary.bin: line 1, column 3: unknown verb 'pr\x1b[2J\x01\x7f\xff\x00ess')");
}

TEST(InputScriptTest, OnlyReadableRegularFilesAreRead) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "input-script-files";
    std::filesystem::create_directories(dir);
    // The devices are refused by kind before reading: /dev/zero never reaches an end, so an
    // attempt to read it whole would not return.
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {dir, "is a folder"},
        {"/dev/null", "is a device"},
        {"/dev/zero", "is a device"},
        {dir / "missing.txt", "No such file"},
    };
    for (const auto& [path, says] : cases) {
        auto s = InputScript::load(path);
        ASSERT_FALSE(s.ok()) << path;
        EXPECT_EQ(s.error().file, path.string());
        EXPECT_NE(s.error().reason.find(says), std::string::npos) << s.error().reason;
    }
    {
        std::ofstream(dir / "run.txt") << "3 tap jump\n";
    }
    auto read = InputScript::load(dir / "run.txt");
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_EQ(read.value().steps().size(), 1u);
}

class InputScriptPlayerTest : public hbtest::EngineFixture {};

// Traces one script through six frames. Right is pressed in frame 0 and released in frame 2, so it
// is held in frames 0 and 1; "3 hold fire 2" covers frames 3 and 4, and frame 5 shows both keys
// up.
TEST_F(InputScriptPlayerTest, StepsOfFrameNAreSeenInFrameN) {
    engine::input::Input::instance();
    platform::GamepadInput::instance();
    auto s = InputScript::parse("0 press right\n2 release right\n3 hold fire 2\n6 quit\n", "run.txt");
    ASSERT_TRUE(s.ok());
    engine().addSystem(std::make_unique<app::InputScriptPlayer>(std::move(s.value())));
    const auto& keys = engine::input::Input::instance().keyboard();
    std::vector<std::pair<bool, bool>> seen; // right held, fire held per frame
    // The keys are sampled after the tick, so entry f shows what frame f saw. A quit that came too
    // early would end the loop with fewer entries and fail the comparison.
    for (int f = 0; f < 6 && !engine().quitRequested(); ++f) {
        tick();
        seen.push_back({keys.held(Key::Right), keys.held(Key::X)});
    }
    const std::vector<std::pair<bool, bool>> expected{{true, false}, {true, false}, {false, false},
                                                      {false, true}, {false, true}, {false, false}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(engine().quitRequested()); // asked for at the end of frame 5, before frame 6
}

} // namespace
