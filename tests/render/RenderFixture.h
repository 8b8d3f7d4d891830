#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace hbtest {

// The live test engine with the renderer on SDL's software path (no window), and helpers
// to place a camera and sprites and read the pixels of the frame drawn.
class RenderFixture : public EngineFixture {
protected:
    RenderFixture() {
        auto r = engine::render::RenderSetup::installHeadless(engine());
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error());
        if (r) renderer_ = r.value();
    }

    engine::render::Renderer& renderer() { return *renderer_; }

    // A camera at (x, y) looking at z >= 0, clearing to `background`, 1 world unit per pixel.
    engine::render::Camera& addCamera(engine::Rgba background = engine::Rgba::black(), float x = 0, float y = 0) {
        auto& o = engine().createObject("Camera");
        o.transform().setPosition({x, y, -10});
        auto* c = o.addComponent<engine::render::Camera>();
        c->backgroundColor = background;
        return *c;
    }

    // A sprite of sheet `path` at a world position (z orders drawing).
    engine::render::Sprite& addSprite(const std::string& path, engine::Vec3 at, int frame = 0) {
        auto& o = engine().createObject("Sprite");
        o.transform().setPosition(at);
        auto* s = o.addComponent<engine::render::Sprite>();
        s->image = engine::AssetRef<engine::render::SpriteSheet>(sheet(path), path);
        s->frame = frame;
        return *s;
    }

    std::shared_ptr<engine::render::SpriteSheet> sheet(const std::string& path) {
        auto s = engine().resources().load<engine::render::SpriteSheet>(path);
        EXPECT_TRUE(s.ok()) << (s.ok() ? "" : s.error().describe());
        return s.ok() ? s.value() : nullptr;
    }

    // Draws a frame now and returns its pixels (0xRRGGBBAA, top-left first).
    const std::vector<std::uint32_t>& drawNow() {
        renderer().drawFrame();
        EXPECT_TRUE(renderer().backend().readFrame(frame_));
        return frame_;
    }
    // Pixel (x, y) of the last frame read, target coordinates (top-left origin, y down);
    // the alpha byte is dropped, the target is opaque.
    std::uint32_t at(int x, int y) const {
        return frame_[static_cast<std::size_t>(y) * engine::render::kReferenceWidth + static_cast<std::size_t>(x)] | 0xffu;
    }
    // The target pixel a world point falls on with the fixture's camera at the origin.
    static int targetX(float worldX) { return static_cast<int>(worldX) + engine::render::kReferenceWidth / 2; }
    static int targetY(float worldY) { return engine::render::kReferenceHeight / 2 - static_cast<int>(worldY); }

private:
    engine::render::Renderer* renderer_ = nullptr;
    std::vector<std::uint32_t> frame_;
};

} // namespace hbtest
