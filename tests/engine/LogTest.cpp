/*
 * Checks what the log writes to its file, to the terminal and to a Capture, and how a finished or
 * full file becomes the one previous file. The log is static and shared by the whole process, so
 * settings made in one test would carry over to the next; the fixture gives each test its own
 * folder and sets the log back afterwards. Tests that compare a file's contents first close it by
 * opening an empty path.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "engine/Quoting.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each test writes its own log file; the log is left closed, quiet and without debug lines.
class LogFileTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        std::string pattern = (fs::temp_directory_path() / "hb-log-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        Log::openFile({});
        Log::setDebugLines(false);
        Log::setStderrLevel(LogLevel::Message);
        Log::setEchoToStderr(true);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path file() const { return folder_ / "hivebreak.log"; }
    fs::path previous() const { return folder_ / "hivebreak.log.1"; }

    fs::path folder_;
};

TEST_F(LogFileTest, DebugLinesReachTheFileOnlyWhenAskedForAndCapturesAlways) {
    struct Case {
        // No value means the variable is unset, a separate case from one set to an empty string.
        std::optional<const char*> variable;
        bool debugLines;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"", false}, Case{"0", false}, Case{"1", true},
                          Case{"yes", true}}) {
        SCOPED_TRACE(c.variable ? *c.variable : "(unset)");
        if (c.variable) ::setenv(Log::kDebugVariable, *c.variable, 1);
        else ::unsetenv(Log::kDebugVariable);
        // The variable takes effect when it is read here, so this follows setenv and comes before
        // the lines are logged.
        Log::readEnvironment();
        ASSERT_TRUE(Log::openFile(file()));
        Log::Capture log;
        Log::debug("is staying idle");
        Log::message("the selected character is Robot");
        Log::openFile({});
        EXPECT_EQ(readFile(file()), std::string(c.debugLines ? "debug: is staying idle\n" : "") +
                                        "the selected character is Robot\n");
        EXPECT_TRUE(log.contains("is staying idle", LogLevel::Debug));
    }
    ::unsetenv(Log::kDebugVariable);
}

// The game's terminal: warnings and errors only, and not the warnings that come every frame or
// every event (chatter), which the file and the captures still get as warnings. --verbose
// (the terminal at debug level) shows everything.
TEST_F(LogFileTest, ChatterIsAWarningInTheFileButReachesTheTerminalOnlyWhenVerbose) {
    struct Case {
        LogLevel terminal;
        const char* shown;
    };
    for (const Case& c : {Case{LogLevel::Warning, "warning: the level is broken\n"},
                          Case{LogLevel::Debug, "current wave is 3\nwarning: the spawning rate is 1.5\nwarning: the level is broken\n"}}) {
        ASSERT_TRUE(Log::openFile(file()));
        Log::setEchoToStderr(true);
        Log::setStderrLevel(c.terminal);
        Log::Capture log;
        testing::internal::CaptureStderr();
        Log::message("current wave is 3");
        Log::chatter("the spawning rate is 1.5");
        Log::warning("the level is broken");
        // This ends the redirection of stderr, which has to happen before the next round starts a
        // new one.
        const std::string terminal = testing::internal::GetCapturedStderr();
        Log::setEchoToStderr(false);
        Log::openFile({});
        EXPECT_EQ(terminal, c.shown);
        EXPECT_EQ(readFile(file()), "current wave is 3\nwarning: the spawning rate is 1.5\nwarning: the level is broken\n");
        EXPECT_TRUE(log.contains("the spawning rate is 1.5", LogLevel::Warning));
    }
}

// A name read from a file may hold anything: in the log it is escaped line by line, so it
// cannot split a line or reach the terminal as an escape; the lines of a message stay lines.
TEST_F(LogFileTest, ControlBytesInALineAreEscapedAndItsLinesKept) {
    ASSERT_TRUE(Log::openFile(file()));
    Log::warning("unknown tag '\x1b[31mred\r'\nsecond line \x7f");
    Log::openFile({});
    // ESC becomes the four characters \x1b, the carriage return \r and DEL \x7f; the newline
    // stays, and the second line has no prefix of its own.
    EXPECT_EQ(readFile(file()), "warning: unknown tag '\\x1b[31mred\\r'\nsecond line \\x7f\n");
}

TEST_F(LogFileTest, StartingKeepsTheLastRunAsTheOnePreviousFile) {
    for (const char* run : {"first run", "second run", "third run"}) {
        // Opening again without closing counts as a new start: the third open moves "second run"
        // into the previous file in place of "first run".
        ASSERT_TRUE(Log::openFile(file()));
        Log::message(run);
    }
    Log::openFile({});
    EXPECT_EQ(readFile(file()), "third run\n");
    EXPECT_EQ(readFile(previous()), "second run\n");
    EXPECT_FALSE(fs::exists(folder_ / "hivebreak.log.2"));
}

TEST_F(LogFileTest, AFilePastItsCapMovesToThePreviousFileAndBeginsAgain) {
    constexpr std::uintmax_t kCap = 256;
    ASSERT_TRUE(Log::openFile(file(), kCap));
    std::vector<std::string> lines;
    // A line takes about 30 bytes, so 100 of them pass the cap of 256 many times over.
    for (int i = 0; i < 100; ++i) {
        lines.push_back("frame " + std::to_string(i) + ": the bot holds right");
        if (i % 10 == 9) Log::warning(lines.back()); // flushed at once, as in the game
        else Log::message(lines.back());
    }
    Log::openFile({});

    EXPECT_LE(fs::file_size(file()), kCap);
    EXPECT_LE(fs::file_size(previous()), kCap);
    EXPECT_GT(fs::file_size(previous()), kCap / 2); // full, not begun again at every line
    EXPECT_FALSE(fs::exists(folder_ / "hivebreak.log.2"));
    // The two files hold the latest lines, oldest first, none lost between them.
    const std::string kept = readFile(previous()) + readFile(file());
    std::string expected;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // rend() - it is the line's number counted from 1, so 100 for the last; the multiples of
        // 10 are those logged with i % 10 == 9, and they carry the prefix.
        const bool warned = (lines.rend() - it) % 10 == 0;
        const std::string line = (warned ? "warning: " : "") + *it + "\n";
        // Going back from the newest line, this stops at the first that no longer fits in the kept
        // size; a line lost or split where the file changed would make the strings differ.
        if (expected.size() + line.size() > kept.size()) break;
        expected.insert(0, line);
    }
    EXPECT_EQ(kept, expected);
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenSaysSoOnceAndTheGameGoesOn) {
    constexpr std::uint64_t kLimit = 1024;
    // Single bits, so that one exit code can report several failures from the child to the checks
    // after it has ended.
    enum : int { NoErrorLine = 1, ErrorRepeated = 2, LinesLost = 4 };
    const hbtest::ChildEnd end = hbtest::runUnderFileSizeLimit(kLimit, [&] {
        if (!Log::openFile(file())) return 100;
        Log::Capture log;
        // 500 lines come to roughly 10,000 bytes, far past the limit of 1024, so the file fills up
        // long before the last one.
        for (int i = 0; i < 500; ++i) {
            if (i % 50 == 0) Log::warning("the spawning rate is 1.5");
            else Log::message("current wave is " + std::to_string(i));
        }
        int result = 0;
        int errors = 0;
        for (const engine::LogLine& line : log.lines())
            if (line.level == LogLevel::Error && line.text.find("cannot write the log file " + engine::quote(file().string())) == 0 &&
                line.text.find("File too large") != std::string::npos)
                ++errors;
        if (errors == 0) result |= NoErrorLine;
        if (errors > 1) result |= ErrorRepeated;
        if (!log.contains("current wave is 499")) result |= LinesLost;
        Log::openFile({});
        return result;
    });
    ASSERT_TRUE(end.exited) << end.describe();
    // 100 means the file did not open; it is ruled out first, since its bits include 4 and would
    // read as LinesLost.
    ASSERT_NE(end.code, 100);
    EXPECT_FALSE(end.code & NoErrorLine);
    EXPECT_FALSE(end.code & ErrorRepeated);
    EXPECT_FALSE(end.code & LinesLost);
    EXPECT_LE(fs::file_size(file()), kLimit);
}

} // namespace
