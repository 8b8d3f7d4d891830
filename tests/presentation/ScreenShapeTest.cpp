#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "../hud/MissionUiFixture.h"
#include "mission/EndScreen.h"
#include "panels/PausePanel.h"

namespace {

using engine::render::Screen;
using engine::render::ScreenSize;

TEST(ScreenShapeTest, TheTargetHoldsTheWholeReferenceViewAndGrowsWithTheShape) {
    struct Case { int w, h; ScreenSize target; };
    const Case cases[] = {
        {1280, 720, {640, 360}},   // 16:9: the reference itself
        {1920, 1080, {640, 360}},
        {1560, 720, {780, 360}},   // 19.5:9 phone: wider
        {2400, 1080, {800, 360}},  // 20:9
        {1440, 1080, {640, 480}},  // 4:3 tablet: taller
        {1000, 1000, {640, 640}},  // square: the narrowest drawn as it is
        {500, 1000, {640, 640}},   // portrait: kept at the narrowest, bars in the window
        {5000, 1000, {1080, 360}}, // past the widest
        {0, 720, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(Screen::fit(c.w, c.h), c.target);
    }
    // A window of the screen's shape shows the target whole, by whole steps, and maps back.
    const engine::render::Letterbox box = engine::render::Letterbox::fit(1560, 720, {780, 360});
    EXPECT_FLOAT_EQ(box.scale, 2.0f);
    EXPECT_EQ(box.picture, (engine::render::PixelRect{0, 0, 1560, 720}));
    ASSERT_TRUE(box.toScreen({1558.0f, 2.0f}).has_value());
    EXPECT_FLOAT_EQ(box.toScreen({1558.0f, 2.0f})->x, 779.0f);
    EXPECT_FLOAT_EQ(box.toScreen({1558.0f, 2.0f})->y, 359.0f);
}

class ScreenShapeUiTest : public hbtest::MissionUiFixture {
protected:
    // Every active element under `root` lies inside the screen (half a pixel for rounding).
    void expectInside(const engine::SceneObject& root, const engine::Rect& screen) {
        forEachElement(root, [&](const engine::SceneObject& o, const engine::Rect& r) {
            EXPECT_TRUE(r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.xMax() <= screen.xMax() + 0.5f &&
                        r.yMax() <= screen.yMax() + 0.5f)
                << o.name() << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        });
    }
    void forEachElement(const engine::SceneObject& o, const std::function<void(const engine::SceneObject&, const engine::Rect&)>& fn) {
        if (!o.activeInHierarchy()) return;
        if (auto* rt = o.getComponent<engine::ui::RectTransform>()) fn(o, rt->screenRect());
        for (const auto& child : o.children()) forEachElement(*child, fn);
    }
    engine::Rect rectOf(const std::string& path) { return at(path)->getComponent<engine::ui::RectTransform>()->screenRect(); }
};

class ScreenShapeInterfaceTest : public ScreenShapeUiTest, public ::testing::WithParamInterface<ScreenSize> {};

// The interface reaches the real screen edges and keeps everything it shows inside them; the
// panels waiting off screen stay off it.
TEST_P(ScreenShapeInterfaceTest, TheMissionInterfaceFitsTheScreen) {
    Screen::instance().setDeviceSize(GetParam().width, GetParam().height);
    const engine::Rect screen = engine::ui::Canvas::rect();
    manager->levelsToUnlock = {"Mayan/01"};
    placeInterface();
    seconds(0.5f);
    expectInside(*at("HUD"), screen);
    expectInside(*at("Panels/PanelBrief"), screen);
    // The HUD band runs the whole top edge; the pause button sits in the top right corner.
    EXPECT_FLOAT_EQ(rectOf("HUD/StatsPanel").width, screen.width);
    EXPECT_FLOAT_EQ(rectOf("HUD/PauseButton").xMax(), screen.xMax() - 4.0f);
    EXPECT_FLOAT_EQ(rectOf("HUD/PauseButton").yMax(), screen.yMax() - 2.0f);
    for (const char* hidden : {"Panels/PausePanel", "Panels/EndScreen/EndPanel", "Panels/EndScreen/EndMessage"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(at(hidden)->activeInHierarchy() && rectOf(hidden).overlaps(screen));
    }

    auto* pause = at("Panels/PausePanel")->getComponent<hivebreak::PausePanel>();
    manager->isGamePlaying = true;
    pause->showPanel();
    seconds(0.5f);
    expectInside(*at("Panels/PausePanel"), screen);
    pause->hidePanel();
    seconds(0.5f);
    EXPECT_FALSE(rectOf("Panels/PausePanel").overlaps(screen));

    manager->result = Result::cleared;
    manager->isGamePlaying = false;
    manager->isGameDone = true;
    manager->endPanel.get()->setActive(true);
    manager->panel->showPanel(0.0f);
    seconds(1.0f);
    expectInside(*at("Panels/EndScreen/EndPanel"), screen);
    expectInside(*at("Panels/EndScreen/EndMessage"), screen);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeInterfaceTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1560, 720}, ScreenSize{1440, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A boxed arena camera on a wider screen: the picture is the screen's size and its bars are
// black, not what an earlier frame left there.
TEST_F(ScreenShapeUiTest, AHeadlessFrameIsTheScreensShapeWithBlackBars) {
    Screen::instance().setDeviceSize(1560, 720);
    engine::SceneObject* cam = spawn("Prefabs/Mission/MainCamera");
    ASSERT_NE(cam, nullptr);
    tick();
    tick();
    auto* renderer = engine().system<engine::render::Renderer>();
    std::vector<std::uint32_t> frame;
    ASSERT_TRUE(renderer->backend().readFrame(frame));
    ASSERT_EQ(renderer->backend().frameSize(), (ScreenSize{780, 360}));
    ASSERT_EQ(frame.size(), 780u * 360u);
    auto pixel = [&](int x, int y) { return frame[static_cast<std::size_t>(y) * 780 + static_cast<std::size_t>(x)]; };
    EXPECT_EQ(pixel(10, 180), 0x000000ffu);
    EXPECT_EQ(pixel(775, 180), 0x000000ffu);
    EXPECT_EQ(pixel(390, 180), 0x121820ffu); // the arena camera's own clear
    EXPECT_NEAR(cam->getComponent<engine::render::Camera>()->pixelRect().width, 640.0f, 0.01f);
}

} // namespace
