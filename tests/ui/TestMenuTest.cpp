// The engine test menu of the play command, on the real scene, driven by every kind of input.
#include <vector>

#include "EngineFixture.h"
#include "app/Subsystems.h"
#include "app/SceneTableLoader.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/GamepadInput.h"

namespace {

using engine::input::Input;
using engine::input::Key;
using engine::input::MouseButton;

// SetUp installs the app's subsystems with headless on, hands the scene table to the engine and
// enters the scene named GfxTest. Each test then acts on that scene, ticks, and reads the outcome
// from the Status text, the selection, the active scene or the pixels of a frame.
class TestMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEchoToStderr(false);
        engine::EngineConfig config;
        config.assetRoot = HB_SOURCE_ASSET_DIR;
        engine_ = std::make_unique<engine::Engine>(config);
        app::Options options;
        options.headless = true;
        // A failed ASSERT here leaves SetUp, and GoogleTest then skips the test body, so no test
        // goes on with a null renderer or without a scene table.
        auto installed = app::Subsystems::install(*engine_, options, ::testing::TempDir());
        ASSERT_TRUE(installed.ok()) << installed.error();
        renderer = installed.value();
        auto table = app::SceneTableLoader::load(engine_->resources());
        ASSERT_TRUE(table.ok());
        engine_->scenes().setTable(table.value());
        ASSERT_TRUE(engine_->scenes().loadSceneNow(*engine_->scenes().indexOf("GfxTest")).ok());
        tick();
    }
    void TearDown() override {
        // The engine goes while the echo is still off, so what it logs on the way down stays off
        // stderr.
        engine_.reset();
        engine::Log::setEchoToStderr(true);
    }
    void tick() { engine_->tick(1.0f / 30.0f); }
    // The path has to exist in the scene: the result of find is dereferenced directly.
    engine::SceneObject& at(const char* path) { return *engine_->find(path); }
    engine::Vec2 centre(const char* path) { return at(path).getComponent<engine::ui::RectTransform>()->screenRect().center(); }
    std::string status() { return at("TestMenu/Panel/Status").getComponent<engine::ui::Text>()->text; }
    std::string selected() {
        auto* es = engine::ui::EventSystem::current();
        return es && es->selected() ? es->selected()->name() : "nothing";
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::render::Renderer* renderer = nullptr;
};

TEST_F(TestMenuTest, MouseKeyboardPadAndTouchAllDriveIt) {
    // Mouse: click "Say hello".
    Input::instance().moveMouse(centre("TestMenu/Panel/Buttons/Hello"));
    // Press and release fall in separate ticks, so the interface gets one frame with the button
    // held and one with it let go.
    Input::instance().pressMouse(MouseButton::Left);
    tick();
    Input::instance().releaseMouse(MouseButton::Left);
    tick();
    EXPECT_EQ(status(), "Hello, hive!");

    // Touch: tap the toggle.
    Input::instance().touchDown(5, centre("TestMenu/Panel/Shake"));
    tick();
    Input::instance().touchUp(5);
    tick();
    tick();
    EXPECT_EQ(status(), "Shake off");

    // Gamepad: down to the slider, then right steps it.
    auto& pads = platform::GamepadInput::instance();
    auto pad = pads.attachVirtualPad("Test Pad");
    tick();
    // The start is set by hand, so the step down to Volume does not depend on what the mouse and
    // the touch left selected.
    engine::ui::EventSystem::current()->setSelected(&at("TestMenu/Panel/Shake"));
    pads.setVirtualDirection(pad, platform::PadDirection::Down, true);
    tick();
    pads.setVirtualDirection(pad, platform::PadDirection::Down, false);
    tick();
    EXPECT_EQ(selected(), "Volume");
    pads.setVirtualDirection(pad, platform::PadDirection::Right, true);
    tick();
    EXPECT_EQ(status(), "Volume 8");
    pads.setVirtualDirection(pad, platform::PadDirection::Right, false);

    // Keyboard: up the column to "Engine demo" and choose it; the demo scene replaces the menu.
    engine::ui::EventSystem::current()->setSelected(&at("TestMenu/Panel/Buttons/Quit"));
    Input::instance().tapKey(Key::Up);
    tick();
    EXPECT_EQ(selected(), "Demo");
    Input::instance().tapKey(Key::Enter);
    tick();
    tick();
    EXPECT_EQ(engine_->activeScene().name(), "Demo");
}

TEST_F(TestMenuTest, TextsInEveryScriptShowPixelsOnTheScreen) {
    auto* text = at("TestMenu/Panel/Status").getComponent<engine::ui::Text>();
    engine::Rect r = at("TestMenu/Panel/Status").getComponent<engine::ui::RectTransform>()->screenRect();
    auto inkIn = [&](const std::string& s) {
        text->text = s;
        tick();
        std::vector<std::uint32_t> frame;
        EXPECT_TRUE(renderer->backend().readFrame(frame));
        int n = 0;
        // Rectangles count y upward from the bottom of the 360-pixel screen and frame rows count
        // downward, so a row is 360 - y. A rectangle from y 20 to yMax 36 covers rows 324 to 339;
        // each row holds 640 pixels.
        for (int y = static_cast<int>(360 - r.yMax()); y < static_cast<int>(360 - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += frame[static_cast<std::size_t>(y * 640 + x)] == 0xc0c4d6ffu ? 1 : 0;
        return n;
    };
    // A first count of 0 shows that nothing else drawn in that rectangle has the counted colour,
    // so the later counts come from the letters alone.
    EXPECT_EQ(inkIn(""), 0);
    for (const char* s : {"Hive", "Улей", "ハイブ", "벌집", "蜂巢"}) EXPECT_GT(inkIn(s), 20) << s;
}

} // namespace
