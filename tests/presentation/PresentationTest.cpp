#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferenceStore.h"
#include "platform/TemplatePool.h"
#include "presentation/CameraAdapter.h"
#include "presentation/ImageFlip.h"
#include "presentation/RandomLightningScript.h"
#include "presentation/RectViewAdapter.h"
#include "presentation/ScanlineLoader.h"

namespace {

using engine::Rect;
using engine::render::Screen;

class PresentationTest : public hbtest::GameFixture {
protected:
    engine::render::Camera* mainCamera(float orthographicSize = 180.0f) {
        engine::SceneObject& o = engine().createObject("Main Camera");
        o.setTag("MainCamera");
        auto* cam = o.addComponent<engine::render::Camera>();
        cam->orthographicSize = orthographicSize;
        return cam;
    }
    engine::AssetRef<engine::render::SpriteSheet> sheet(const std::string& path) {
        auto s = engine().resources().load<engine::render::SpriteSheet>(path);
        EXPECT_TRUE(s.ok()) << path;
        return {s.ok() ? s.value() : nullptr, path};
    }
};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

TEST_F(PresentationTest, RectViewAdapterBoxesTheCameraToItsReferenceShape) {
    const Rect scene{0.0f, 0.25f, 1.0f, 0.5f}; // the viewport the scene set
    struct Case { const char* name; int w, h; float baseW, baseH; bool adaptHeight; Rect expected; };
    const float a169 = (640.0f / 360.0f) / (17.0f / 12.0f);
    const Case cases[] = {
        {"exactly 17:12 keeps the scene's viewport", 680, 480, 17, 12, false, scene},
        {"16:9 is pillar-boxed to 17:12", 1280, 720, 17, 12, false, {(1.0f - 1.0f / a169) * 0.5f, 0.25f, 1.0f / a169, 1.0f}},
        {"4:3 is cropped at the sides", 1440, 1080, 17, 12, false, {(1.0f - 1.0f / 0.9411765f) * 0.5f, 0.25f, 1.0f / 0.9411765f, 1.0f}},
        {"the arena at 19.5:9", 1560, 720, 16, 9, true, {70.0f / 780.0f, 0.25f, 640.0f / 780.0f, 1.0f}},
        {"the arena at 4:3 is letterboxed", 1440, 1080, 16, 9, true, {0.0f, 60.0f / 480.0f, 1.0f, 360.0f / 480.0f}},
        {"the arena at 16:9", 1920, 1080, 16, 9, true, scene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::instance().setDeviceSize(c.w, c.h);
        engine::SceneObject& o = engine().createObject("Camera");
        auto* cam = o.addComponent<engine::render::Camera>();
        cam->viewport = scene;
        auto* adapter = o.addComponent<hivebreak::RectViewAdapter>();
        adapter->adaptWidth = true;
        adapter->adaptHeight = c.adaptHeight;
        adapter->baseWidth = c.baseW;
        adapter->baseHeight = c.baseH;
        tick();
        expectRect(cam->viewport, c.expected);
        o.remove();
        tick();
    }
    // The figure players see at 16:9: a centred fifth-less view.
    EXPECT_NEAR(1.0f / a169, 0.797f, 0.001f);
}

TEST_F(PresentationTest, RectViewAdapterLeavesTheViewportAloneWithoutAdaptWidth) {
    Screen::instance().setDeviceSize(1280, 720);
    engine::SceneObject& o = engine().createObject("Camera");
    auto* cam = o.addComponent<engine::render::Camera>();
    o.addComponent<hivebreak::RectViewAdapter>()->adaptHeight = true;
    tick();
    expectRect(cam->viewport, {0.0f, 0.0f, 1.0f, 1.0f});
}

TEST_F(PresentationTest, CameraAdapterScalesABackdropToTheView) {
    struct Case { float ortho, w, h, maxWidth; engine::Vec3 scale; };
    const Case cases[] = {
        {180, 640, 360, 960, {640, 360, 1}},
        {180, 780, 360, 960, {780, 360, 1}},
        {240, 640, 480, 960, {640, 480, 1}},
        {180, 640, 360, 600, {0.89f * 640, 360, 1}}, // wider than maxWidth: 89% of the width
    };
    for (const Case& c : cases) {
        const engine::Vec3 s = hivebreak::CameraAdapter::fillScale(c.ortho, c.w, c.h, c.maxWidth);
        EXPECT_NEAR(s.x, c.scale.x, 1e-3f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-3f);
        EXPECT_FLOAT_EQ(s.z, 1.0f);
    }
    Screen::instance().setDeviceSize(1560, 720);
    mainCamera();
    engine::SceneObject& backdrop = engine().createObject("Backdrop");
    backdrop.addComponent<hivebreak::CameraAdapter>();
    tick();
    EXPECT_TRUE(log.contains("camera height is 360 and width 780"));
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().x, 780.0f);
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().y, 360.0f);
}

// A strike shows at full opacity, is gone in half a second, and the pool hands the same bolt
// out again at full opacity.
TEST_F(PresentationTest, ALightningBoltFadesInHalfASecondAndComesBackWhole) {
    auto bolt = templateFrom(R"({"name": "Bolt", "components": [
        {"type": "Sprite", "image": "Sprites/Effects/Impact"},
        {"type": "RandomLightningScript", "lightningBolts": [0, 1]}]})");
    ASSERT_NE(bolt, nullptr);
    platform::TemplatePool& pool = platform::TemplatePool::instance();
    pool.createPool(bolt.get(), 1);
    engine::SceneObject* strike = pool.take(bolt.get(), {}, {});
    ASSERT_NE(strike, nullptr);
    auto* sprite = strike->getComponent<engine::render::Sprite>();
    EXPECT_TRUE(sprite->frame == 0 || sprite->frame == 1);
    ticks(6); // 0.2 s
    EXPECT_NEAR(sprite->color.a, 0.6f, 1e-3f);
    ticks(8); // 0.467 s
    EXPECT_TRUE(strike->activeSelf());
    ticks(1); // 0.5 s
    EXPECT_FALSE(strike->activeSelf());
    EXPECT_EQ(pool.available(bolt.get()), 1);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);

    engine::SceneObject* again = pool.take(bolt.get(), {}, {});
    EXPECT_EQ(again, strike);
    EXPECT_EQ(pool.size(bolt.get()), 1);
    tick();
    EXPECT_NEAR(sprite->color.a, 1.0f - 2.0f / 30.0f, 1e-3f);
}

TEST_F(PresentationTest, ImageFlipPlaysOnWhileTheGameIsPaused) {
    engine::SceneObject& o = engine().createObject("Flip");
    auto* image = o.addComponent<engine::ui::RawImage>();
    auto* flip = o.addComponent<hivebreak::ImageFlip>();
    flip->FXLayer01 = {sheet("Sprites/Effects/Impact"), sheet("Sprites/Effects/Blood"), sheet("Sprites/Effects/Explosion")};
    flip->FXLayer02 = {sheet("Sprites/Effects/SmallExplosion"), sheet("Sprites/Effects/EnemyExplosion"),
                       sheet("Sprites/Effects/CapsuleDrop")};
    flip->delay = 0.25f;
    flip->timeToSecondary = 1.0f;
    flip->UVRect1 = {0.0f, 0.0f, 1.0f, 1.0f};
    flip->UVRect2 = {0.0f, 0.5f, 0.5f, 0.5f};
    engine().time().setTimeScale(0.0f);

    // Frames of an eighth of a second add up exactly.
    const float dt = 0.125f;
    tick(dt); // still waiting
    EXPECT_FALSE(image->texture);
    tick(dt); // the delay is over: a texture a frame
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Blood");
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Explosion");
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Impact");
    EXPECT_FALSE(log.contains(" changing to secondary"));

    ticks(4, dt); // a second in: the second list, through its own part of the texture
    EXPECT_TRUE(log.contains(" changing to secondary"));
    EXPECT_TRUE(flip->onSecondary());
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/EnemyExplosion");
    expectRect(image->uvRect, flip->UVRect2);
    tick(dt); // its last texture shown, back to the first list
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/CapsuleDrop");
    EXPECT_TRUE(log.contains(" changing to primary"));
    EXPECT_FALSE(flip->onSecondary());
    expectRect(image->uvRect, flip->UVRect1);
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Blood");
}

TEST_F(PresentationTest, TheScanLinesFollowTheOption) {
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        platform::PreferenceStore::instance().setInt("ScanLines", option);
        engine::SceneObject* overlay = spawn("Prefabs/Presentation/ScanLines");
        ASSERT_NE(overlay, nullptr);
        tick();
        auto* image = overlay->getComponent<engine::ui::RawImage>();
        EXPECT_EQ(image->enabled(), option == 1);
        overlay->remove();
        tick();
    }
    // Its toggle on the options screen switches it at once; a sheet row is a screen row.
    Screen::instance().setDeviceSize(1440, 1080);
    engine::SceneObject* overlay = spawn("Prefabs/Presentation/ScanLines");
    engine::SceneObject& toggleObject = engine().createObject("ScanLinesToggle");
    auto* toggle = toggleObject.addComponent<engine::ui::Toggle>();
    tick();
    auto* image = overlay->getComponent<engine::ui::RawImage>();
    auto* loader = overlay->getComponent<hivebreak::ScanlineLoader>();
    toggle->isOn = true;
    loader->SetScanlines();
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(image->uvRect.height * static_cast<float>(image->texture->pixelHeight()), 480.0f);
    toggle->isOn = false;
    loader->SetScanlines();
    EXPECT_FALSE(image->enabled());
}

} // namespace
