#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

struct Refused {
    std::vector<std::string> args;
    const char* says; // part of the one-line message
};

TEST(CommandLineTest, MissionOptionsAreReadAndBadOnesRefusedWithAReason) {
    auto ok = app::parseCommandLine({"--level", "Mayan/02", "--character", "Commando", "--report", "r.json", "--bot"});
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value().level, "Mayan/02");
    EXPECT_EQ(ok.value().character, "Commando");
    EXPECT_EQ(ok.value().report, std::filesystem::path("r.json"));
    EXPECT_TRUE(ok.value().bot);
    auto simulated = app::parseCommandLine({"--headless", "--no-render", "--bot"});
    ASSERT_TRUE(simulated.ok());
    EXPECT_TRUE(simulated.value().noRender);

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
        {{"--headless", "--no-render", "--screenshot", "s.png"}, "not with --no-render"},
    };
    for (const Refused& c : cases) {
        auto r = app::parseCommandLine(c.args);
        ASSERT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error().message.find(c.says), std::string::npos) << r.error().message;
    }
}

} // namespace
