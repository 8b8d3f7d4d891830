#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/anim/AnimationController.h"
#include "engine/render/SpriteSheet.h"

namespace {

namespace fs = std::filesystem;
using engine::anim::AnimationController;
using engine::render::SpriteSheet;

// Asset paths (no extension) of every file with that extension under assets/<folder>.
std::vector<std::string> assetsUnder(const fs::path& root, const std::string& folder, const std::string& ext) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
        if (!e.is_regular_file() || e.path().extension() != ext) continue;
        out.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    }
    return out;
}

class GameArt : public hbtest::GameFixture {};

// A broken sheet or controller only shows when something draws it; catch it here instead.
TEST_F(GameArt, EverySheetAndControllerLoads) {
    const fs::path root = engine().resources().root();
    auto sheets = assetsUnder(root, "Sprites", ".sprite");
    auto controllers = assetsUnder(root, "Animations", ".json");
    ASSERT_FALSE(sheets.empty());
    ASSERT_FALSE(controllers.empty());
    for (const auto& path : sheets) {
        auto s = engine().resources().load<SpriteSheet>(path);
        EXPECT_TRUE(s.ok()) << path << ": " << (s.ok() ? "" : s.error().describe());
    }
    for (const auto& path : controllers) {
        auto c = engine().resources().load<AnimationController>(path);
        EXPECT_TRUE(c.ok()) << path << ": " << (c.ok() ? "" : c.error().describe());
    }
}

} // namespace
