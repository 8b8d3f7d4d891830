/*
 * Runs the menu backdrop's moving parts on a stepped engine and checks where they end up: sprites
 * that drift and wrap around a tile map, and a camera that jumps to a point. Each test builds its
 * scene from inline JSON, instantiates it and advances time with tick() or seconds(). Positions
 * are then read straight from the transforms, so a check made before the next tick() shows what a
 * call did at once.
 */
#include <cmath>

#include "GameFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "menus/CameraMenuFollow.h"
#include "menus/ScrollingScript.h"

namespace {

using hivebreak::CameraMenuFollow;

class MenuBackdropTest : public hbtest::GameFixture {};

// A 10 x 2 map of 12-unit tiles (120 wide) and a 48-unit cloud centred on its object.
TEST_F(MenuBackdropTest, DriftingSpritesWrapAroundTheMap) {
    auto map = templateFrom(R"({"name": "Map", "tag": "Map", "children": [{"name": "Tilemap",
        "components": [{"type": "TileMap", "Rows": 2, "Columns": 10, "TileWidth": 12, "TileHeight": 12}]}]})");
    ASSERT_TRUE(map);
    engine().instantiate(*map);
    // passed() holds the edge rule for the 48-unit sprite. Going left, its right edge (x + 24)
    // must reach 0, so it leaves at x = -24; going right, its centre must reach 120.
    struct Case { float speed, startX, wrapsTo; bool passed(float x) const { return speed < 0 ? x + 24 <= 0 : x >= 120; } };
    const Case cases[] = {
        {-30, 30, 120},  // off the left edge (its right edge past the map's x): in again at the map's width
        {30, 100, -120}, // off the right: out to minus the map's width, not to the map's left edge
    };
    for (const Case& c : cases) {
        auto cloud = templateFrom(R"({"name": "Cloud", "components": [{"type": "Sprite", "image": "Sprites/Menus/Drift"},
            {"type": "ScrollingScript", "scrollFactor": [)" + std::to_string(c.speed) + R"(, 5]}]})");
        ASSERT_TRUE(cloud);
        engine::SceneObject& o = engine().instantiate(*cloud, {c.startX, 70, 2}, {});
        tick();
        const auto* drift = o.getComponent<hivebreak::ScrollingScript>();
        EXPECT_FLOAT_EQ(drift->mapWidth, 120);
        EXPECT_FLOAT_EQ(drift->mapHeight, 24);
        float before = o.transform().position().x;
        int frames = 0;
        // A frame drifts the sprite by 30 / 30 = 1 unit, while a wrap moves it by well over 100,
        // so a change of 10 or more marks the wrap. The limit of 300 frames ends the loop if no
        // wrap comes.
        while (frames++ < 300 && std::abs(o.transform().position().x - before) < 10) {
            before = o.transform().position().x;
            tick();
        }
        const engine::Vec3 after = o.transform().position();
        EXPECT_FLOAT_EQ(after.x, c.wrapsTo) << c.speed;
        EXPECT_FALSE(c.passed(before)) << "wrapped in the step that left the map, " << before;
        // One more frame's drift is added by hand to the last position before the wrap: that step,
        // and no earlier one, must cross the edge.
        EXPECT_TRUE(c.passed(before + c.speed / 30.0f)) << before;
        EXPECT_FLOAT_EQ(after.y, 70) << "y does not drift";
        EXPECT_FLOAT_EQ(after.z, 2);
        o.remove();
        tick();
    }
}

TEST_F(MenuBackdropTest, WithoutAMapASpriteStaysPut) {
    auto cloud = templateFrom(R"({"name": "Cloud", "components": [{"type": "Sprite", "image": "Sprites/Menus/Drift"},
        {"type": "ScrollingScript", "scrollFactor": [-30, 0]}]})");
    ASSERT_TRUE(cloud);
    engine::SceneObject& o = engine().instantiate(*cloud, {30, 70, 2}, {});
    // At -30 units a second the sprite would be at x = 0 by now if it drifted without a map.
    seconds(1.0f);
    EXPECT_FLOAT_EQ(o.transform().position().x, 30);
}

TEST_F(MenuBackdropTest, TheMenuCameraJumpsToAPointAfterItsDelay) {
    auto scene = templateFrom(R"({"name": "Menu", "children": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "CameraMenuFollow"},
            {"type": "Animator", "controller": "Animations/UI/PausePanel"}]},
        {"name": "Near", "position": [100, 50, 3], "components": [{"type": "Canvas", "enabled": false}]},
        {"name": "Far", "position": [400, 80, 0]}]})");
    ASSERT_TRUE(scene);
    engine::SceneObject& menu = engine().instantiate(*scene);
    tick();
    engine::SceneObject& camera = *menu.find("Camera");
    auto* follow = camera.getComponent<CameraMenuFollow>();

    follow->GoToPosition(menu.find("Near"));
    EXPECT_TRUE(menu.find("Near")->getComponent<engine::ui::Canvas>()->enabled()) << "its canvas at once";
    EXPECT_EQ(camera.transform().position(), engine::Vec3(0, 0, -10)) << "not in the calling frame";
    tick();
    EXPECT_EQ(camera.transform().position(), engine::Vec3(100, 50, -10)) << "with no delay, the next frame";
    EXPECT_EQ(follow->trackPosition.get(), menu.find("Near"));

    follow->SetDelay(0.5f);
    follow->SetAnimator(camera.getComponent<engine::anim::Animator>());
    follow->SetAnimation("PausePanelSlideOut");
    // The target goes in by name here, not as an object. The checks at 0.4 and 0.6 seconds lie on
    // either side of the 0.5 second delay.
    ASSERT_TRUE(follow->callMethod("GoToPosition", std::string("Far")));
    seconds(0.4f);
    EXPECT_EQ(camera.transform().position(), engine::Vec3(100, 50, -10));
    seconds(0.2f);
    EXPECT_EQ(camera.transform().position(), engine::Vec3(400, 80, -10)) << "a jump, keeping its own depth";
    EXPECT_TRUE(camera.getComponent<engine::anim::Animator>()->isPlaying("PausePanelSlideOut"));
}

} // namespace
