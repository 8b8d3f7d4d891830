/*
 * Checks that app::parseCommandLine turns an argument list into options or into one readable
 * error, and that app::destinationProblem then judges the output paths of the parsed options. Both
 * tests run a table of bad arguments through a loop and look for a telling fragment of the
 * message, so the rest of the wording may change freely. Messages have to stay on one line with
 * control bytes escaped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"

namespace {

// One row of a refusal table, used by both tests. args needs at least one entry, since the loops
// read args[0] unchecked.
struct Refused {
    std::vector<std::string> args;
    const char* says; // part of the one-line message
};

TEST(CommandLineTest, MissionOptionsAreReadAndBadOnesRefusedWithAReason) {
    auto ok = app::parseCommandLine({"--level", "Mayan/02", "--character", "Commando", "--report", "r.json", "--bot"});
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value().level, "Mayan/02");
    EXPECT_FALSE(ok.value().practice);
    auto practice = app::parseCommandLine({"--level", "Mayan/Kabuto", "--practice"});
    ASSERT_TRUE(practice.ok());
    EXPECT_TRUE(practice.value().practice);
    EXPECT_EQ(ok.value().character, "Commando");
    EXPECT_EQ(ok.value().report, std::filesystem::path("r.json"));
    EXPECT_TRUE(ok.value().bot);
    auto simulated = app::parseCommandLine({"--headless", "--no-render", "--bot", "--verbose"});
    ASSERT_TRUE(simulated.ok());
    EXPECT_TRUE(simulated.value().noRender);
    EXPECT_TRUE(simulated.value().verbose);
    EXPECT_FALSE(ok.value().verbose) << "the terminal is quiet by default";

    // In the raw-string rows the backslashes are literal characters: the row with \x1b[2JX passes
    // one real escape byte in and expects the four characters \x1b back.
    const Refused cases[] = {
        {{"--level", "../../etc/passwd"}, "'..'"},
        {{"--level", "/tmp/level"}, "absolute"},
        {{"--level", "Mayan\\00"}, "backslashes"},
        {{"--level", ""}, "needs a level name"},
        {{"--level"}, "needs a level name"},
        {{"--character", "Hacker"}, "not a character"},
        {{"--input-script"}, "needs a file"},
        {{"--bot", "--input-script", "s.txt"}, "cannot both"},
        {{"--no-render", "--bot"}, "needs --headless"},
        {{"--practice"}, "needs --level"},
        {{"--headless", "--no-render", "--screenshot", "s.png"}, "not with --no-render"},
        {{"--headless", "--frames", "0", "--screenshot", "s.png"}, "not with --frames 0"},
        // Outside text is quoted escaped: the message stays one line without terminal escapes.
        {{"--level", "\x01\x7f\n"}, R"(--level '\x01\x7f\n' is not a level name)"},
        {{"--character", "\x1b[2JX"}, R"(--character '\x1b[2JX' is not)"},
        {{"--frames", "1\n2"}, R"(not '1\n2')"},
        {{"--stall-seconds", "0"}, "above 0"},
        {{"--stall-seconds", "soon"}, "above 0, not 'soon'"},
        {{"--\xff\xfe"}, R"(unknown option '--\xff\xfe')"},
    };
    for (const Refused& c : cases) {
        auto r = app::parseCommandLine(c.args);
        ASSERT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error().message.find(c.says), std::string::npos) << r.error().message;
        // Checked for all rows, not just those with control bytes, because the fragment above
        // could match while a raw byte sits elsewhere in the message.
        EXPECT_EQ(r.error().message.find_first_of("\n\x1b\x01\x7f"), std::string::npos) << r.error().message;
    }
}

TEST(CommandLineTest, FilesTheRunWouldWriteAreCheckedBeforeItStarts) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "destinations";
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // case below uses it as a parent folder.
    std::ofstream(dir / "plain") << "a file, not a folder";
    auto problem = [](std::vector<std::string> args) {
        auto parsed = app::parseCommandLine(args);
        EXPECT_TRUE(parsed.ok());
        // An empty string means no problem, so a failed parse has to return some other text or it
        // would pass for a good destination.
        return parsed.ok() ? app::destinationProblem(parsed.value()) : std::string("<not parsed>");
    };
    EXPECT_EQ(problem({"--report", (dir / "r.json").string(), "--record-input", (dir / "run.txt").string(),
                       "--screenshot", (dir / "s.png").string()}),
              "");
    EXPECT_EQ(problem({"--report", "/dev/null"}), "") << "a device that takes writes";
    const Refused cases[] = {
        {{"--report", dir.string()}, "is a folder"},
        {{"--report", dir.string() + "/"}, "names a folder"},
        {{"--record-input", (dir / "no" / "run.txt").string()}, "does not exist"},
        {{"--screenshot", (dir / "plain" / "s.png").string()}, "cannot be written"},
        {{"--report", (dir / "no\x1b[2Jsuch" / "r.json").string()}, R"(no\x1b[2Jsuch/r.json': cannot be made)"},
    };
    for (const Refused& c : cases) {
        const std::string why = problem(c.args);
        // rfind from position 0 is a starts-with test: the message must open with the option at
        // fault and a quote, for instance --report '.
        EXPECT_EQ(why.rfind(c.args[0] + " '", 0), 0u) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "r.json")) << "checking makes nothing";
}

} // namespace
