// Every enemy and every enemy shot has to read at a glance against every world's backdrop: the
// walkers were once 6-8 pixels tall and dark on the dark skies, and new players walked into them.
// The art is measured as it is drawn: the frames of each sheet an enemy or enemy-shot template
// shows, against the colours of each backdrop template's layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "engine/render/SpriteSheet.h"

namespace {

namespace fs = std::filesystem;
using engine::render::SpriteSheet;
using Json = nlohmann::json;

// Art rows with a pixel in them, in every frame of an enemy (the player's shots and the arena's
// 12 px tiles are the scale: under 10 px a walker reads as a speck on the floor).
constexpr int kMinEnemyHeight = 10;
// The same for an enemy shot (bullets are 3-6 px; one drawn under 4 vanishes in motion).
constexpr int kMinShotHeight = 4;
// The contrast ratio of a pixel against a backdrop colour that counts as standing out: the
// usual threshold for graphics that must be seen, (L1 + 0.05) / (L2 + 0.05) of relative luminances.
constexpr double kMinContrast = 3.0;
// The share of a frame's pixels that must stand out against each backdrop colour: the light rim
// and highlights of a walker come to about a third, a dark walker in ink to under a tenth.
constexpr double kMinShare = 0.25;
// A sheet whose art is at least this tall in some frame (the bosses, alone in the arena, and
// their intros) reads by its size.
constexpr int kReadsBySize = 40;
// A backdrop colour covering less of its layers' pixels than this is a speck, not a ground.
constexpr double kBackdropSpeck = 0.01;

Json readTemplate(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false, true);
}

double channel(std::uint32_t v) {
    const double c = static_cast<double>(v & 0xffu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of a 0xRRGGBBAA pixel.
double luminance(std::uint32_t rgba) {
    return 0.2126 * channel(rgba >> 24) + 0.7152 * channel(rgba >> 16) + 0.0722 * channel(rgba >> 8);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

bool opaque(std::uint32_t rgba) { return (rgba & 0xffu) != 0; }

// Every Sprite component's image (and frame, -1 when it names none) under `node`.
void spritesUnder(const Json& node, std::vector<std::pair<std::string, int>>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "Sprite" && node.contains("image") && node["image"].is_string())
            out.emplace_back(node["image"].get<std::string>(), node.value("frame", -1));
        for (const auto& [key, value] : node.items()) spritesUnder(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) spritesUnder(value, out);
    }
}

// The sheets shown by objects tagged `tags` (and their children) in a template tree.
void taggedSheets(const Json& object, const std::set<std::string>& tags, std::set<std::string>& out) {
    if (!object.is_object()) return;
    if (tags.count(object.value("tag", ""))) {
        std::vector<std::pair<std::string, int>> found;
        spritesUnder(object, found);
        for (const auto& [image, frame] : found) out.insert(image);
        return;
    }
    if (object.contains("children"))
        for (const auto& child : object["children"]) taggedSheets(child, tags, out);
}

class Readability : public hbtest::GameFixture {
protected:
    fs::path root() { return engine().resources().root(); }

    std::shared_ptr<const SpriteSheet> sheet(const std::string& path) {
        auto loaded = engine().resources().load<SpriteSheet>(path);
        EXPECT_TRUE(loaded.ok()) << path << ": " << (loaded.ok() ? "" : loaded.error().describe());
        return loaded.ok() ? loaded.value() : nullptr;
    }

    // Sheets shown by the templates of `folder` tagged one of `tags` (their controllers play
    // frames of the same sheets).
    std::set<std::string> sheetsOf(const std::string& folder, const std::set<std::string>& tags) {
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root() / folder)) {
            if (e.path().extension() != ".json") continue;
            const Json t = readTemplate(e.path());
            EXPECT_FALSE(t.is_discarded()) << e.path();
            taggedSheets(t, tags, out);
        }
        return out;
    }

    // Each world's backdrop colours (pixels of the layers it shows), those past a speck's share.
    std::map<std::string, std::vector<std::uint32_t>> backdropColours() {
        std::map<std::string, std::vector<std::uint32_t>> worlds;
        for (const auto& e : fs::directory_iterator(root() / "Prefabs/Backdrops")) {
            if (e.path().extension() != ".json") continue;
            std::vector<std::pair<std::string, int>> layers;
            spritesUnder(readTemplate(e.path()), layers);
            std::map<std::uint32_t, int> counts;
            int total = 0;
            for (const auto& [image, frame] : layers) {
                auto s = sheet(image);
                if (!s || s->frames().empty()) continue;
                const auto& r = s->frame(std::max(frame, 0)).rect;
                for (int y = r.y; y < r.y + r.h; ++y)
                    for (int x = r.x; x < r.x + r.w; ++x)
                        if (std::uint32_t p = s->pixel(x, y); opaque(p)) {
                            ++counts[p | 0xffu];
                            ++total;
                        }
            }
            auto& colours = worlds[e.path().stem().string()];
            for (const auto& [colour, n] : counts)
                if (n >= kBackdropSpeck * total) colours.push_back(colour);
        }
        return worlds;
    }
};

struct FrameArt {
    int rows = 0;                       // rows with a pixel
    std::vector<std::uint32_t> pixels;  // the opaque ones
};

std::vector<FrameArt> framesOf(const SpriteSheet& s) {
    std::vector<FrameArt> out;
    for (const auto& f : s.frames()) {
        FrameArt art;
        int first = -1, last = -1;
        for (int y = f.rect.y; y < f.rect.y + f.rect.h; ++y)
            for (int x = f.rect.x; x < f.rect.x + f.rect.w; ++x)
                if (std::uint32_t p = s.pixel(x, y); opaque(p)) {
                    art.pixels.push_back(p);
                    if (first < 0) first = y;
                    last = y;
                }
        // From the first row with a pixel to the last: a gap (wings over a body) still counts.
        art.rows = first < 0 ? 0 : last - first + 1;
        out.push_back(std::move(art));
    }
    return out;
}

TEST_F(Readability, EnemiesAndTheirShotsAreTallEnoughAndStandOutFromEveryBackdrop) {
    const auto worlds = backdropColours();
    ASSERT_EQ(worlds.size(), 4u) << "jungle, desert, city and space";
    for (const auto& [world, colours] : worlds) ASSERT_FALSE(colours.empty()) << world;

    const auto enemies = sheetsOf("Prefabs/Enemies", {"Enemy"});
    const auto shots = sheetsOf("Prefabs/Projectiles", {"EnemyAmmo"});
    // The walkers this check was made for, and one shot, so an emptied search cannot pass.
    for (const char* walker : {"Sprites/Enemies/Worm", "Sprites/Enemies/RedWorm", "Sprites/Enemies/Flea",
                               "Sprites/Enemies/Spider", "Sprites/Enemies/Onis", "Sprites/Enemies/Scorpion"})
        EXPECT_TRUE(enemies.count(walker)) << walker;
    EXPECT_TRUE(shots.count("Sprites/Projectiles/BeeGrenade"));

    auto check = [&](const std::string& path, int minRows) {
        SCOPED_TRACE(path);
        auto s = sheet(path);
        if (!s) return;
        const auto frames = framesOf(*s);
        int tallest = 0;
        for (const FrameArt& f : frames) tallest = std::max(tallest, f.rows);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const FrameArt& f = frames[i];
            if (f.pixels.empty()) continue; // a blink's empty frame
            EXPECT_GE(f.rows, minRows) << "frame " << i << " is " << f.rows << " px tall";
            if (tallest >= kReadsBySize) continue;
            for (const auto& [world, colours] : worlds)
                for (std::uint32_t back : colours) {
                    const double l = luminance(back);
                    const auto standing = std::count_if(f.pixels.begin(), f.pixels.end(), [&](std::uint32_t p) {
                        return contrast(luminance(p), l) >= kMinContrast;
                    });
                    const double share = static_cast<double>(standing) / static_cast<double>(f.pixels.size());
                    EXPECT_GE(share, kMinShare) << "frame " << i << " against the " << world << " backdrop colour #"
                                                << std::hex << (back >> 8) << std::dec;
                    if (share < kMinShare) return; // one line per sheet is enough to find it
                }
        }
    };
    for (const auto& path : enemies) check(path, kMinEnemyHeight);
    for (const auto& path : shots) check(path, kMinShotHeight);
}

} // namespace
