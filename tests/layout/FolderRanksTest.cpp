#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder ranks of docs/architecture.md, read from the includes of src/: a file includes
// only files of its own rank and below.
namespace {

namespace fs = std::filesystem;

struct Rank {
    std::string_view prefix; // a folder ("effects/") or one header of a folder ranked apart
    int rank;
};

// Single headers come before their folder: the first match wins.
constexpr Rank kRanks[] = {
    {"mission/MissionTypes.h", 2}, // the mission's enumerations and records
    {"mission/Tags.h", 2},         // the game's tag names
    {"audio/AudioManager.h", 2},   // the one sound player, which effects play through
    {"daily/DailySeed.h", 3},      // the daily run's seed, which the level loader uses
    {"engine/", 0},
    {"platform/", 1},
    {"effects/", 2},
    {"access/", 2},
    {"mission/", 3},
    {"player/", 3},
    {"controls/", 3},
    {"weapons/", 3},
    {"enemies/", 3},
    {"audio/", 3},
    {"progress/", 3},
    {"services/", 3},
    {"flow/", 3},
    {"presentation/", 3},
    {"hud/", 4},
    {"panels/", 4},
    {"menus/", 4},
    {"practice/", 4},
    {"daily/", 4},
    {"app/", 5},
    {"replay/", 5},
};

std::optional<int> rankOf(std::string_view path) {
    for (const Rank& r : kRanks)
        if (path.starts_with(r.prefix)) return r.rank;
    return std::nullopt;
}

// Every include of a file under `src` that goes up a rank, and every file no rank covers,
// one line each.
std::vector<std::string> breaches(const fs::path& src) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = entry.path().lexically_relative(src).generic_string();
        const std::optional<int> own = rankOf(file);
        if (!own) {
            out.push_back(file + " is in no ranked folder");
            continue;
        }
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (!line.starts_with("#include \"")) continue;
            const std::string included = line.substr(10, line.find('"', 10) - 10);
            const std::optional<int> theirs = rankOf(included);
            if (theirs && *theirs > *own)
                out.push_back(file + ":" + std::to_string(lineNo) + " (rank " + std::to_string(*own) + ") includes " +
                              included + " (rank " + std::to_string(*theirs) + ")");
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(FolderRanksTest, NoFileOfTheGameIncludesAHigherRank) {
    const fs::path src = fs::path(HB_SOURCE_ASSET_DIR).parent_path() / "src";
    ASSERT_TRUE(fs::exists(src / "mission/ChallengeManager.h")) << src;
    for (const std::string& b : breaches(src)) ADD_FAILURE() << b;
}

// The check itself: an effect that reaches up into the HUD, a mission type that reaches into
// its manager, and a folder nobody ranked are all reported; going down is fine.
TEST(FolderRanksTest, ReportsAnIncludeUpwardAndAnUnrankedFolder) {
    const fs::path src = fs::path(::testing::TempDir()) / "ranks" / "src";
    fs::remove_all(src);
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << text;
    };
    write("effects/Burst.h", "#pragma once\n#include \"engine/Component.h\"\n#include \"hud/HUDScript.h\"\n");
    write("mission/MissionTypes.h", "#include \"mission/ChallengeManager.h\"\n");
    write("hud/HUDScript.h", "#include \"effects/Burst.h\"\n#include \"mission/MissionTypes.h\"\n#include <vector>\n");
    write("bosses/Kabuto.cpp", "#include \"engine/Engine.h\"\n");
    const std::vector<std::string> expected = {
        "bosses/Kabuto.cpp is in no ranked folder",
        "effects/Burst.h:3 (rank 2) includes hud/HUDScript.h (rank 4)",
        "mission/MissionTypes.h:1 (rank 2) includes mission/ChallengeManager.h (rank 3)",
    };
    EXPECT_EQ(breaches(src), expected);
}

} // namespace
