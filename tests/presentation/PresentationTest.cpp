/*
 * Runs the visual helper components in a live engine and checks what they leave behind on cameras,
 * transforms, sprites, images and the log. The usual path is to create an object, add the
 * component, set its fields and only then tick, because the component does its work from those
 * fields as the frames run. Time-based effects are checked after an exact number of frames, a
 * thirtieth of a second each unless a test passes its own step. Screen size, preferences and the
 * template pool are reached through shared instances, so a test sets the values it depends on
 * before the component reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameFixture.h"
#include "engine/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferenceStore.h"
#include "platform/TemplatePool.h"
#include "presentation/AutoScaling.h"
#include "presentation/BackgroundLoader.h"
#include "presentation/CameraAdapter.h"
#include "presentation/EarthRotation.h"
#include "presentation/ImageFlip.h"
#include "presentation/RandomLightningScript.h"
#include "presentation/RectViewAdapter.h"
#include "presentation/ScanlineImage.h"
#include "presentation/ScanlineLoader.h"
#include "presentation/TwinkleStar.h"

namespace {

using engine::Rect;
using engine::render::Screen;

class PresentationTest : public hbtest::GameFixture {
protected:
    // The orthographic size is half the view's height: the default 180 shows 360 units from bottom
    // to top. The components under test are never handed this camera, so it carries the main
    // camera's tag.
    engine::render::Camera* mainCamera(float orthographicSize = 180.0f) {
        engine::SceneObject& o = engine().createObject("Main Camera");
        o.setTag("MainCamera");
        auto* cam = o.addComponent<engine::render::Camera>();
        cam->orthographicSize = orthographicSize;
        return cam;
    }
    // A failed load is recorded and an empty reference returned, so the test runs on. ASSERT_TRUE
    // cannot stand here, since it returns without a value.
    engine::AssetRef<engine::render::SpriteSheet> sheet(const std::string& path) {
        auto s = engine().resources().load<engine::render::SpriteSheet>(path);
        EXPECT_TRUE(s.ok()) << path;
        return {s.ok() ? s.value() : nullptr, path};
    }
};

// Compares with a tolerance because the expected boxes are fractions worked out in float.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}

// The screen is measured in scaled units: 1280x720 counts as 640x360, 1560x720 as 780x360 and
// 1440x1080 as 640x480. When the shape already matches, the scene's viewport stays as it is,
// otherwise the box is computed anew. On a screen too wide only y survives from the scene, which
// is why 0.25 stands beside a height of 1.
TEST_F(PresentationTest, RectViewAdapterBoxesTheCameraToItsReferenceShape) {
    const Rect scene{0.0f, 0.25f, 1.0f, 0.5f}; // the viewport the scene set
    struct Case { const char* name; int w, h; float baseW, baseH; bool adaptHeight; Rect expected; };
    // The screen's shape over the reference shape: 1.7778 / 1.4167 = 1.2549. The view then takes 1
    // / 1.2549 = 0.797 of the width, with 0.1016 left free on either side. At 4:3 the ratio is
    // 0.9412, so without adaptHeight the view becomes 1.0625 wide and starts at -0.031, beyond the
    // screen's edge.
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
        // Lets the removal take effect, so the next case starts without this camera.
        tick();
    }
    // The figure players see at 16:9: a centred fifth-less view.
    EXPECT_NEAR(1.0f / a169, 0.797f, 0.001f);
}

// adaptWidth keeps its default here, so adaptHeight alone must not touch the camera's full
// viewport.
TEST_F(PresentationTest, RectViewAdapterLeavesTheViewportAloneWithoutAdaptWidth) {
    Screen::instance().setDeviceSize(1280, 720);
    engine::SceneObject& o = engine().createObject("Camera");
    auto* cam = o.addComponent<engine::render::Camera>();
    o.addComponent<hivebreak::RectViewAdapter>()->adaptHeight = true;
    tick();
    expectRect(cam->viewport, {0.0f, 0.0f, 1.0f, 1.0f});
}

TEST_F(PresentationTest, CameraAdapterScalesABackdropToTheView) {
    // The height is twice the orthographic size and the width follows the screen's shape: 360 *
    // 780 / 360 = 780. In the last row 640 exceeds the limit of 600, so the width becomes 569.6
    // while the height stays 360.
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
    // The second row again, this time through the component: 1560x720 is a 780x360 screen, and the
    // scale must reach the backdrop's transform.
    Screen::instance().setDeviceSize(1560, 720);
    mainCamera();
    engine::SceneObject& backdrop = engine().createObject("Backdrop");
    backdrop.addComponent<hivebreak::CameraAdapter>();
    tick();
    EXPECT_TRUE(log.contains("camera height is 360 and width 780"));
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().x, 780.0f);
    EXPECT_FLOAT_EQ(backdrop.transform().localScale().y, 360.0f);
}

TEST_F(PresentationTest, AutoScalingSetsTheMainCameraUpForTheScreen) {
    Screen::instance().setDeviceSize(1440, 1080); // a 640 x 480 screen
    engine::render::Camera* cam = mainCamera();
    // Start from values that differ from the expected ones, so the checks below prove that the
    // component reset them.
    cam->viewport = {0.1f, 0.1f, 0.5f, 0.5f};
    cam->clearMode = engine::render::ClearMode::Nothing;
    auto* scaling = engine().createObject("Scaling").addComponent<hivebreak::AutoScaling>();
    scaling->baseRes = 320.0f;
    tick();
    EXPECT_EQ(cam->clearMode, engine::render::ClearMode::SolidColor);
    EXPECT_FLOAT_EQ(cam->nearPlane, 0.0f);
    EXPECT_FLOAT_EQ(cam->farPlane, 500.0f);
    EXPECT_FLOAT_EQ(cam->depth, 100.0f);
    expectRect(cam->viewport, {0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_FLOAT_EQ(cam->orthographicSize, 640.0f / 3.0f);
    EXPECT_TRUE(log.contains("1280 1280 0.00078125")); // 640 squared over 320, twice, then its inverse
    EXPECT_FLOAT_EQ(scaling->width, 1.0f);
    // The screen's height relative to its width, 480 / 640.
    EXPECT_FLOAT_EQ(scaling->height, 0.75f);
}

TEST_F(PresentationTest, BackgroundLoaderMakesItsBackdropEachTimeItIsSwitchedOn) {
    engine::SceneObject& o = engine().createObject("Backdrop");
    // Switched off first, so that adding the loader does not start it before its template is set.
    o.setActive(false);
    auto* loader = o.addComponent<hivebreak::BackgroundLoader>();
    loader->backgroundComponent = {templateFrom(R"({"name": "Sky"})"), "Sky"};
    o.setActive(true);
    tick();
    o.setActive(false);
    o.setActive(true);
    tick();
    EXPECT_EQ(log.count("loadded bg"), 2);
    int skies = 0;
    // Looks through all objects, as the loader hands back no reference to its copy. Switching the
    // loader off leaves the first copy in place, so two are found after two activations.
    engine().forEachObject([&](engine::SceneObject& x) { skies += x.name() == "Sky(Clone)"; return true; });
    EXPECT_EQ(skies, 2);
    // Without a template it makes nothing and says nothing.
    engine().createObject("Empty").addComponent<hivebreak::BackgroundLoader>();
    tick();
    EXPECT_EQ(log.count("loadded bg"), 2);
}

// A strike shows at full opacity, is gone in half a second, and the pool hands the same bolt
// out again at full opacity.
TEST_F(PresentationTest, ALightningBoltFadesInHalfASecondAndComesBackWhole) {
    auto bolt = templateFrom(R"({"name": "Bolt", "components": [
        {"type": "Sprite", "image": "Sprites/Effects/Impact"},
        {"type": "RandomLightningScript", "lightningBolts": [0, 1]}]})");
    ASSERT_NE(bolt, nullptr);
    platform::TemplatePool& pool = platform::TemplatePool::instance();
    // With a pool of one, a second take can return the same bolt only if the first was given back;
    // otherwise the pool would have to grow.
    pool.createPool(bolt.get(), 1);
    engine::SceneObject* strike = pool.take(bolt.get(), {}, {});
    ASSERT_NE(strike, nullptr);
    auto* sprite = strike->getComponent<engine::render::Sprite>();
    EXPECT_TRUE(sprite->frame == 0 || sprite->frame == 1);
    // Opacity falls by 2 a second: 1 - 2 * 0.2 = 0.6. After 14 frames about 0.07 is left and the
    // bolt is still active; the 15th brings it to zero and sends it back to the pool.
    ticks(6); // 0.2 s
    EXPECT_NEAR(sprite->color.a, 0.6f, 1e-3f);
    ticks(8); // 0.467 s
    EXPECT_TRUE(strike->activeSelf());
    ticks(1); // 0.5 s
    EXPECT_FALSE(strike->activeSelf());
    EXPECT_EQ(pool.available(bolt.get()), 1);
    // The opacity is restored on the way back, before anyone takes the bolt again.
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);

    engine::SceneObject* again = pool.take(bolt.get(), {}, {});
    EXPECT_EQ(again, strike);
    EXPECT_EQ(pool.size(bolt.get()), 1);
    tick();
    EXPECT_NEAR(sprite->color.a, 1.0f - 2.0f / 30.0f, 1e-3f);
}

// Stars and the planet run on the game clock: they stand still in a pause, unlike ImageFlip.
TEST_F(PresentationTest, StarsTwinkleAndThePlanetTurnsOnGameTime) {
    engine::SceneObject& star = engine().createObject("Star");
    auto* sprite = star.addComponent<engine::render::Sprite>();
    sprite->image = sheet("Sprites/Effects/Impact");
    auto* twinkle = star.addComponent<hivebreak::TwinkleStar>();
    twinkle->twinkle = 0.5f;
    twinkle->starList = {2, 3};
    engine::SceneObject& planet = engine().createObject("Planet");
    planet.addComponent<hivebreak::EarthRotation>();
    tick();
    EXPECT_TRUE(sprite->frame == 2 || sprite->frame == 3);
    EXPECT_GE(twinkle->twinkle, 0.0f);
    EXPECT_LE(twinkle->twinkle, 0.5f);
    // With the tick above this makes 30 frames, one second. The planet's check needs the exact
    // count: a single frame changes its y by about 0.0003, more than the tolerance of 1e-4.
    seconds(1.0f - 1.0f / 30.0f);
    const float t = static_cast<float>(engine().time().time());
    // The opacity climbs from 0 to 1 in one second and falls back in the next. The tolerance of
    // 0.05 is wider than one frame's change of 0.033.
    EXPECT_NEAR(sprite->color.a, engine::math::pingPong(t, 1.0f), 0.05f);
    // A degree a second about the vertical axis: a turn of (0, sin 0.5°, 0, cos 0.5°).
    EXPECT_NEAR(planet.transform().localRotation().y, std::sin(0.5f * 3.14159265f / 180.0f), 1e-4f);

    // At scale 0 frames still run but game time stands still, so both values must stay exactly as
    // they were.
    engine().time().setTimeScale(0.0f);
    const float alpha = sprite->color.a;
    const engine::Quaternion turned = planet.transform().localRotation();
    seconds(1.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, alpha);
    EXPECT_EQ(planet.transform().localRotation(), turned);
}

TEST_F(PresentationTest, ImageFlipPlaysOnWhileTheGameIsPaused) {
    engine::SceneObject& o = engine().createObject("Flip");
    auto* image = o.addComponent<engine::ui::RawImage>();
    auto* flip = o.addComponent<hivebreak::ImageFlip>();
    // Six different textures, so the path alone tells which list and which entry is showing.
    flip->FXLayer01 = {sheet("Sprites/Effects/Impact"), sheet("Sprites/Effects/Blood"), sheet("Sprites/Effects/Explosion")};
    flip->FXLayer02 = {sheet("Sprites/Effects/SmallExplosion"), sheet("Sprites/Effects/EnemyExplosion"),
                       sheet("Sprites/Effects/CapsuleDrop")};
    flip->delay = 0.25f;
    flip->timeToSecondary = 1.0f;
    flip->UVRect1 = {0.0f, 0.0f, 1.0f, 1.0f};
    flip->UVRect2 = {0.0f, 0.5f, 0.5f, 0.5f};
    // Stopped before the first frame, so the delay and the switch below can only be timed by real
    // time.
    engine().time().setTimeScale(0.0f);

    // Frames of an eighth of a second add up exactly.
    const float dt = 0.125f;
    tick(dt); // still waiting
    EXPECT_FALSE(image->texture);
    // The index moves on before the texture is set, so the first one shown is entry 1, Blood, and
    // Impact at entry 0 comes after the list wraps round.
    tick(dt); // the delay is over: a texture a frame
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Blood");
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Explosion");
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Impact");
    EXPECT_FALSE(log.contains(" changing to secondary"));

    // Eight frames since the start make 1.0 s, which is timeToSecondary: the delay counts towards
    // it. The first list has wrapped round again by then, and the second also begins at entry 1.
    ticks(4, dt); // a second in: the second list, through its own part of the texture
    EXPECT_TRUE(log.contains(" changing to secondary"));
    EXPECT_TRUE(flip->onSecondary());
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/EnemyExplosion");
    expectRect(image->uvRect, flip->UVRect2);
    tick(dt); // its last texture shown, back to the first list
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/CapsuleDrop");
    EXPECT_TRUE(log.contains(" changing to primary"));
    EXPECT_FALSE(flip->onSecondary());
    // The first list's rectangle is back in the same frame that still shows the second list's last
    // texture; the next frame brings Blood.
    expectRect(image->uvRect, flip->UVRect1);
    tick(dt);
    EXPECT_EQ(image->texture.path(), "Sprites/Effects/Blood");
}

TEST_F(PresentationTest, TheScanLinesFollowTheOption) {
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        // Set before the overlay is spawned, since its components take the option up as they
        // start.
        platform::PreferenceStore::instance().setInt("ScanLines", option);
        engine::SceneObject* overlay = spawn("Prefabs/Presentation/ScanLines");
        ASSERT_NE(overlay, nullptr);
        tick();
        auto* image = overlay->getComponent<hivebreak::ScanlineImage>();
        EXPECT_EQ(image->enabled(), option == 1);
        overlay->remove();
        tick();
    }
    // The look: every other row a little darker, over the whole screen.
    {
        platform::PreferenceStore::instance().setInt("ScanLines", 1);
        engine::render::Camera* cam = mainCamera();
        // On white, an untouched pixel reads 255, so any darkening comes from the overlay.
        cam->backgroundColor = engine::Rgba::white();
        engine::SceneObject* overlay = spawn("Prefabs/Presentation/ScanLines");
        tick();
        std::vector<std::uint32_t> frame;
        ASSERT_TRUE(engine().system<engine::render::Renderer>()->backend().readFrame(frame));
        // Pixels lie row by row, 640 to a row, with red in the top byte.
        auto red = [&](int x, int y) { return (frame[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] >> 24) & 0xffu; };
        // Both edges and the middle column, in the first and last pair of rows, show that the
        // pattern spans the whole screen: even rows stay at 255, odd ones drop to between 181 and
        // 219.
        for (int x : {0, 320, 639}) {
            EXPECT_EQ(red(x, 0), 255u);
            EXPECT_GT(red(x, 1), 180u);
            EXPECT_LT(red(x, 1), 220u);
            EXPECT_EQ(red(x, 358), 255u);
            EXPECT_EQ(red(x, 359), red(x, 1));
        }
        overlay->remove();
        cam->object().remove();
        tick();
    }
    // Its toggle on the options screen switches it at once.
    engine::SceneObject* overlay = spawn("Prefabs/Presentation/ScanLines");
    // The loader is not handed this toggle; it has to find it in the scene when SetScanlines runs.
    engine::SceneObject& toggleObject = engine().createObject("ScanLinesToggle");
    auto* toggle = toggleObject.addComponent<engine::ui::Toggle>();
    tick();
    auto* image = overlay->getComponent<hivebreak::ScanlineImage>();
    auto* loader = overlay->getComponent<hivebreak::ScanlineLoader>();
    toggle->isOn = true;
    loader->SetScanlines();
    // Checked without a tick in between, so the change must happen inside the call.
    EXPECT_TRUE(image->enabled());
    toggle->isOn = false;
    loader->SetScanlines();
    EXPECT_FALSE(image->enabled());
}

} // namespace
