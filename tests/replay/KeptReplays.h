#pragma once
// Replays as the store keeps them, in a folder of the running test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "replay/ReplayFile.h"
#include "replay/StateHash.h"

namespace hbtest {

// A finished run of `level` (an endless one when the name ends in "/Endless"). `playable`: it
// carries this build's version and the level file's fingerprint, so the game would play it.
inline replay::ReplayFile keptRun(const std::string& level, bool cleared, double seconds, int kills = 0,
                                  bool playable = false, const std::string& character = "Lillith") {
    replay::ReplayFile r;
    r.version = playable ? HB_VERSION : "test";
    r.level = level;
    r.randomState = {1, 2, 3, 4};
    if (playable) {
        auto fingerprint = replay::StateHash::ofLevel(level);
        EXPECT_TRUE(fingerprint.ok()) << level;
        r.levelHash = fingerprint.ok() ? fingerprint.value() : 0;
    }
    r.character = character;
    r.cleared = cleared;
    r.seconds = seconds;
    r.kills = kills;
    r.endless = level.ends_with("/Endless");
    r.events = "0 tap fire\n";
    return r;
}

// A folder under the test's temporary directory named for the running test, empty at the
// start and removed at the end.
class TestFolder {
public:
    explicit TestFolder(const std::string& prefix)
        : path_(std::filesystem::path(::testing::TempDir()) /
                (prefix + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(path_);
    }
    ~TestFolder() { std::filesystem::remove_all(path_); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace hbtest
