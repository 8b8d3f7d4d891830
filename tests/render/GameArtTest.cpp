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

bool hasEvent(const engine::anim::AnimationState& s, const std::string& method) {
    for (const auto& e : s.events)
        if (e.method == method) return true;
    return false;
}

// The character script plays "<Name>_Idle/_Run/_Jump/_Fall/_Rise" and the held weapon follows the
// run's WeaponUp/WeaponDown calls (lifted once at the take-off); every character sheet keeps the one frame size the weapon is placed by.
TEST_F(GameArt, CharactersHaveTheirStatesAndTheRunBobsTheWeapon) {
    for (const std::string name : {"Lillith", "Commando", "Robot", "Alien", "Colonel", "Scientist", "Buddy"}) {
        SCOPED_TRACE(name);
        auto loaded = engine().resources().load<AnimationController>("Animations/Characters/" + name);
        ASSERT_TRUE(loaded.ok()) << loaded.error().describe();
        const AnimationController& c = *loaded.value();
        ASSERT_NE(c.sheet(), nullptr);
        EXPECT_EQ(c.sheet()->frameWidth(), 16);
        EXPECT_EQ(c.sheet()->frameHeight(), 24);
        EXPECT_EQ(c.defaultState(), name + "_Idle");
        const auto* idle = c.state(name + "_Idle");
        const auto* run = c.state(name + "_Run");
        const auto* jump = c.state(name + "_Jump");
        const auto* fall = c.state(name + "_Fall");
        const auto* rise = c.state(name + "_Rise");
        ASSERT_TRUE(idle && run && jump && fall && rise);
        EXPECT_GE(idle->frames.size(), 2u);
        EXPECT_LE(idle->frames.size(), 4u);
        EXPECT_EQ(run->frames.size(), 6u);
        EXPECT_TRUE(run->loop);
        EXPECT_FALSE(jump->loop) << "the rising frame holds until the top of the jump";
        EXPECT_FALSE(fall->frames.empty());
        // The take-off lifts the weapon once; a lift in the air would move a weapon picked up there.
        EXPECT_TRUE(hasEvent(*jump, "WeaponUp"));
        EXPECT_TRUE(fall->events.empty() && rise->events.empty());
        EXPECT_TRUE(hasEvent(*run, "WeaponUp") && hasEvent(*run, "WeaponDown"));
        for (const auto& e : run->events) EXPECT_LT(e.time, run->length) << e.method << " would never fire";
    }
}

} // namespace
