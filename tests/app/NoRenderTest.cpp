#include <filesystem>
#include <set>

#include "GameFixture.h"
#include "app/MissionLauncher.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace {

// `--headless --no-render`: the jungle's first mission played without drawing a frame.
class NoRenderRun : public hbtest::GameFixture {
protected:
    NoRenderRun() : GameFixture(false) {}
};

TEST_F(NoRenderRun, DrawsNoFrameYetAPictureAskedForShowsTheArena) {
    auto* renderer = engine().system<engine::render::Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(app::MissionLauncher::start("Mayan/00"));
    seconds(2.0f);
    EXPECT_EQ(renderer->framesDrawn(), 0);

    // The share sheet's picture is drawn when asked for, not left blank or stale.
    const auto file = std::filesystem::path(::testing::TempDir()) / "hb-norender" / "share.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::render::Screenshot::capture(file).ok());
    EXPECT_EQ(renderer->framesDrawn(), 1);
    int w = 0, h = 0;
    auto pixels = engine::render::Screenshot::load(file, w, h);
    ASSERT_TRUE(pixels.ok());
    const std::set<std::uint32_t> colours(pixels.value().begin(), pixels.value().end());
    EXPECT_GT(colours.size(), 20u) << "tiles, backdrop, character and HUD";
}

} // namespace
