/*
 * Checks that physics settings are read from JSON and installed into a running engine, and that
 * solid tile cells are merged into rectangles. The PhysicsLayers tests call the parser alone and
 * need no engine. The PhysicsInstall tests start with the test settings already installed by the
 * fixture's constructor, so they can look layers up by name straight away. The tile test compares
 * the merged rectangles with the grid cell by cell.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/physics/TileMerge.h"
#include "physics/PhysicsFixture.h"

using engine::physics::PhysicsSetup;

namespace {

// The result is unwrapped unchecked, so the text must be well-formed JSON. The bad settings below
// are valid JSON with wrong content.
engine::Json json(const char* text) { return engine::parseJson(text, "t.json").value(); }

} // namespace

TEST(PhysicsLayers, MatrixFromDataIsSymmetricAndLeavesOtherPairsTouching) {
    auto cfg = PhysicsSetup::parse(json(R"({"layers": {"8": "Ground", "9": "Player", "11": "PlayerAmmo"},
                                            "ignore": [["Player", "PlayerAmmo"]]})"), "t.json");
    ASSERT_TRUE(cfg.ok()) << cfg.error().describe();
    const auto& m = cfg.value().matrix;
    EXPECT_FALSE(m.collides(9, 11));
    // The pair is listed once, as Player then PlayerAmmo, but must be ignored whichever layer is
    // asked about first.
    EXPECT_FALSE(m.collides(11, 9));
    EXPECT_TRUE(m.collides(9, 8));
    EXPECT_TRUE(m.collides(11, 11));
    // Layer 9 ignores only layer 11, so every bit but bit 11 stays set, those of unnamed layers
    // included.
    EXPECT_EQ(m.maskFor(9).bits, ~(1u << 11));
    EXPECT_EQ(cfg.value().layerNames[0], "Default"); // built-in names stay
    // Layers run from 0 to 31, one per mask bit. A number just outside counts as touching nothing.
    EXPECT_FALSE(m.collides(-1, 0));
    EXPECT_FALSE(m.collides(0, 32));
}

TEST(PhysicsLayers, BadSettingsAreReportedWithTheirPlace) {
    struct Case { const char* text; const char* where; };
    const Case cases[] = {
        {R"({"layers": {"32": "Far"}})", "/layers/32"},
        {R"({"layers": {"x": "Far"}})", "/layers/x"},
        {R"({"layers": {"8": ""}})", "/layers/8"},
        {R"({"layers": {"8": "Water"}})", "/layers/8"}, // clashes with built-in 4
        {R"({"ignore": [["Default", "Nope"]]})", "/ignore/0/1"},
        {R"({"ignore": [["Default"]]})", "/ignore/0"},
        {R"({"gravity": [1]})", "/gravity"},
        {R"({"worldBounds": [[10, 10], [0, 0]]})", "/worldBounds"},
        {R"({"colour": 1})", "/colour"},
    };
    for (const Case& c : cases) {
        auto r = PhysicsSetup::parse(json(c.text), "t.json");
        ASSERT_FALSE(r.ok()) << c.text;
        // Only the place is searched for, so the wording of an error may change. In "/ignore/0/1"
        // the place is the second name of the first pair.
        EXPECT_NE(r.error().describe().find(c.where), std::string::npos) << r.error().describe();
    }
}

class PhysicsInstall : public hbtest::PhysicsFixture {};

TEST_F(PhysicsInstall, NamesLayersAndMasksByName) {
    auto& layers = engine::Layers::table();
    EXPECT_EQ(layers.find("Ground"), 8);
    EXPECT_EQ(layers.find("Pickup"), 12);
    std::vector<std::string> unknown;
    // An unknown name adds no bit and is handed back in the list: Ground and Enemy give 256 + 1024
    // = 1280, and Lava is reported.
    auto mask = layers.mask({"Ground", "Enemy", "Lava"}, &unknown);
    EXPECT_EQ(mask.bits, (1u << 8) | (1u << 10));
    EXPECT_EQ(unknown, std::vector<std::string>{"Lava"});
    EXPECT_FALSE(world().matrix().collides(9, 11));
    EXPECT_EQ(world().settings().gravity.y, -240.0f);
}

TEST_F(PhysicsInstall, AMissingFileChangesNothing) {
    auto r = PhysicsSetup::install(engine(), "Physics/Missing");
    EXPECT_FALSE(r.ok());
    // The layers installed by the fixture must survive the failed second install.
    EXPECT_EQ(engine::Layers::table().find("Ground"), 8);
}

TEST_F(PhysicsInstall, TheGameSettingsLoad) {
    auto doc = engine::readJsonFile(HB_SOURCE_ASSET_DIR "/Physics/Layers.json", "Layers.json");
    ASSERT_TRUE(doc.ok()) << doc.error().describe();
    auto cfg = PhysicsSetup::parse(doc.value(), "Layers.json");
    ASSERT_TRUE(cfg.ok()) << cfg.error().describe();
}

// Every solid cell is covered exactly once and no empty cell is covered.
static void expectExactCover(const engine::physics::CellGrid& g, const std::vector<engine::physics::CellRect>& rects) {
    // One counter per cell, row by row: in a grid 4 wide, row 2, column 3 is cell 2 * 4 + 3 = 11.
    // A gap leaves 0 and an overlap gives 2, so both fail.
    std::vector<int> cover(g.solid.size(), 0);
    for (const auto& r : rects)
        for (int row = r.row; row < r.row + r.height; ++row)
            for (int col = r.col; col < r.col + r.width; ++col) ++cover[static_cast<std::size_t>(row * g.width + col)];
    for (int i = 0; i < static_cast<int>(cover.size()); ++i)
        EXPECT_EQ(cover[static_cast<std::size_t>(i)], g.solid[static_cast<std::size_t>(i)] ? 1 : 0) << "cell " << i;
}

TEST(TileMerge, SolidTilesBecomeFewRectanglesCoveringExactlyThem) {
    struct Case { std::vector<std::string> rows; std::size_t most; };
    const Case cases[] = {
        {{"####", "#..#", "#..#", "####"}, 4},            // a room: top, bottom, two walls
        {{"##..", "##..", "..##", "..##"}, 2},            // two blocks
        {{"#.#.#", ".#.#.", "#.#.#"}, 8},                 // nothing to merge
        {{"", "...."}, 0},                                // empty and short rows
        {{"###", "###", "###"}, 1},
    };
    for (const auto& c : cases) {
        auto g = engine::physics::gridFromRows(c.rows, "#");
        auto rects = engine::physics::mergeSolidCells(g);
        // This is an upper bound, so a merge that finds fewer rectangles still passes. The cover
        // check keeps it from passing by dropping cells.
        EXPECT_LE(rects.size(), c.most);
        expectExactCover(g, rects);
    }
}
