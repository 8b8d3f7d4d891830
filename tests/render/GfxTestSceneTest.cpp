#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screenshot.h"

namespace {

// The game's own graphics test scene, from the real assets folder.
class GfxTestScene : public hbtest::RenderFixture {
protected:
    GfxTestScene() {
        engine().resources().setRoot(HB_SOURCE_ASSET_DIR);
        engine().scenes().setTable({{"GfxTest", "Scenes/GfxTest"}});
    }
};

TEST_F(GfxTestScene, RunsHeadlessAnimatedWithParticlesAndAPicture) {
    auto loaded = engine().scenes().loadSceneNow(0);
    ASSERT_TRUE(loaded.ok());
    ticks(15);
    auto* runner = engine().find("Hero Run");
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->getComponent<engine::anim::Animator>()->isPlaying("Hero_Run"));
    auto* blood = engine().find("Blood")->getComponent<engine::render::ParticleEmitter>();
    EXPECT_GE(blood->particles().size(), 30u);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

    auto file = std::filesystem::temp_directory_path() / "hb-screenshots" / "GfxTest.png";
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::render::Screenshot::capture(file).ok());
    EXPECT_TRUE(std::filesystem::file_size(file) > 1000);
    // The background is the camera's dark leaf colour; the floor tiles are stone.
    const auto& pixels = drawNow();
    EXPECT_EQ(pixels[640 * 100 + 300] | 0xffu, 0x1b3b2affu); // clear of the test menu on the right
    EXPECT_NE(at(320, 355), 0x1b3b2affu);
}

} // namespace
