// The renderer's own list of cameras and drawables: it follows what comes and goes, and ties
// still break in scene order, not in the order things arrived.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Shader.h"

namespace {

using engine::Rgba;

constexpr std::uint32_t kRed = 0xff0000ffu;
constexpr std::uint32_t kBlue = 0x0000ffffu;

class DrawList : public hbtest::RenderFixture {
protected:
    // A flat-coloured tile over the origin (same depth and order as every other).
    engine::render::Sprite& tile(engine::SceneObject& o, Rgba colour) {
        auto* s = o.addComponent<engine::render::Sprite>();
        s->image = engine::AssetRef<engine::render::SpriteSheet>(sheet("Sprites/Test/Tiles"), "Sprites/Test/Tiles");
        s->material.setShader(engine::render::Shader::find(engine::render::Shader::kSilhouetteName));
        s->color = colour;
        return *s;
    }
};

TEST_F(DrawList, TiesBreakInSceneOrderEvenWhenThatIsNotTheOrderOfArrival) {
    addCamera(Rgba::black());
    auto& early = engine().createObject("Early");
    auto& late = engine().createObject("Late");
    tile(late, Rgba{0, 0, 1, 1});
    tile(early, Rgba{1, 0, 0, 1}); // arrives last, but its object comes first
    drawNow();
    EXPECT_EQ(at(320, 180), kBlue);

    auto& holder = engine().createObject("Holder");
    early.setParent(&holder); // now after Late in scene order
    drawNow();
    EXPECT_EQ(at(320, 180), kRed);
}

TEST_F(DrawList, RemovedAndSwitchedOffDrawablesLeaveTheListAndTheScreen) {
    addCamera(Rgba::black());
    auto& a = engine().createObject("A");
    auto& b = engine().createObject("B");
    tile(a, Rgba{1, 0, 0, 1});
    tile(b, Rgba{0, 0, 1, 1});
    const std::size_t kept = renderer().drawList().size(); // the camera and both tiles
    EXPECT_EQ(kept, 3u);
    b.setActive(false);
    drawNow();
    EXPECT_EQ(at(320, 180), kRed);
    b.setActive(true);
    b.remove();
    tick(); // removals happen at the end of the frame
    EXPECT_EQ(renderer().drawList().size(), kept - 1);
    drawNow();
    EXPECT_EQ(at(320, 180), kRed);
    a.getComponent<engine::render::Sprite>()->setEnabled(false);
    drawNow();
    EXPECT_EQ(at(320, 180), 0x000000ffu);
}

class LateRenderer : public hbtest::EngineFixture {};

TEST_F(LateRenderer, ARendererInstalledAfterTheSceneDrawsWhatIsAlreadyThere) {
    engine::render::RenderSetup::installLoaders(engine());
    auto& cam = engine().createObject("Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<engine::render::Camera>()->backgroundColor = Rgba::black();
    auto& o = engine().createObject("Tile");
    auto sheet = engine().resources().load<engine::render::SpriteSheet>("Sprites/Test/Tiles").value();
    o.addComponent<engine::render::Sprite>()->image = {sheet, "Sprites/Test/Tiles"};
    auto renderer = engine::render::RenderSetup::installHeadless(engine());
    ASSERT_TRUE(renderer.ok());
    renderer.value()->drawFrame();
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(renderer.value()->backend().readFrame(pixels));
    EXPECT_EQ(pixels[180 * 640 + 320] | 0xffu, 0x9c8a70ffu); // the tile's stone
}

} // namespace
