/*
 * Drives the NavMenu prefab with simulated keys and virtual pads, and checks which control is
 * selected and which input modules are enabled. open() places the menu that at(), events() and
 * modules() read, so it has to run before them. Input is set on the shared Input or GamepadInput
 * object, and the tick() after it lets the menu react.
 */
#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardMouseInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchInputModule.h"
#include "platform/GamepadInput.h"
#include "platform/GamepadUiModule.h"

namespace {

using engine::input::Input;
using engine::input::Key;

class MenuNavigationTest : public hbtest::EngineFixture {
protected:
    void open() {
        // The loaders have to be in place before the prefab is loaded through the engine's
        // resources.
        engine::render::RenderSetup::installLoaders(engine());
        auto t = engine().resources().load<engine::Template>("Prefabs/UI/NavMenu");
        ASSERT_TRUE(t.ok()) << t.error().describe();
        menu = &engine().instantiate(*t.value());
        tick();
    }
    engine::SceneObject& at(const char* path) { return *menu->find(path); }
    engine::ui::EventSystem& events() { return *at("Events").getComponent<engine::ui::EventSystem>(); }
    template <typename M> bool on() { return at("Events").getComponent<M>()->enabled(); }
    // Names the enabled modules in a fixed order. The first two names end in a space and "pad"
    // does not, so expected strings must match that: "keys+mouse touch " when both of those are
    // on.
    std::string modules() {
        return std::string(on<engine::ui::KeyboardMouseInputModule>() ? "keys+mouse " : "") +
               (on<engine::ui::TouchInputModule>() ? "touch " : "") + (on<platform::GamepadUiModule>() ? "pad" : "");
    }
    engine::SceneObject* menu = nullptr;
};

// Without a pad a menu opens for the mouse and touch: nothing selected, no navigation. The
// keyboard is a device as well: its first arrow or Tab gives the controls their navigation
// back and selects the first control, and from there the keys move on.
TEST_F(MenuNavigationTest, WithoutAPadTheFirstArrowSelectsTheFirstControl) {
    open();
    EXPECT_EQ(events().selected(), nullptr);
    EXPECT_FALSE(events().firstSelected);
    EXPECT_EQ(modules(), "keys+mouse ");
    EXPECT_EQ(at("Play").getComponent<engine::ui::Button>()->navigation, engine::ui::Navigation::None);
    Input::instance().tapKey(Key::Down);
    tick();
    EXPECT_EQ(events().selected(), &at("Play")) << "the first press selects the first control";
    EXPECT_EQ(modules(), "pad") << "the keyboard counts as a device";
    Input::instance().tapKey(Key::Down);
    tick();
    EXPECT_EQ(events().selected(), &at("Options"));
    Input::instance().tapKey(Key::Up);
    tick();
    EXPECT_EQ(events().selected(), &at("Play"));
}

TEST_F(MenuNavigationTest, WithoutAPadTabSelectsTheFirstControlAndStepsOn) {
    open();
    Input::instance().tapKey(Key::Tab);
    tick();
    EXPECT_EQ(events().selected(), &at("Play"));
    Input::instance().tapKey(Key::Tab);
    tick();
    EXPECT_EQ(events().selected(), &at("Options"));
    // Shift is pressed and not released, so it is still down when the Tab tapped next is read.
    Input::instance().pressKey(Key::LeftShift);
    Input::instance().tapKey(Key::Tab);
    tick();
    EXPECT_EQ(events().selected(), &at("Play")) << "Shift+Tab steps back";
}

TEST_F(MenuNavigationTest, PadsComingAndGoingSwitchTheModules) {
    auto& pads = platform::GamepadInput::instance();
    auto pad = pads.attachVirtualPad("Pad");
    // The pad gets a frame of its own before the menu opens, so the menu starts in pad mode
    // instead of switching to it.
    tick();
    open();
    EXPECT_EQ(modules(), "pad") << "a menu opened with a pad attached";
    events().setSelected(&at("Play"));
    pads.setVirtualDirection(pad, platform::PadDirection::Down, true);
    tick();
    EXPECT_EQ(events().selected(), &at("Options")) << "the pad moves the selection";
    // The pad goes while its Down is still held; one frame later the modules must have switched
    // all the same.
    pads.detachVirtualPad(pad);
    tick();
    EXPECT_EQ(modules(), "keys+mouse touch ");
    EXPECT_FALSE(events().firstSelected);
    pad = pads.attachVirtualPad("Pad again");
    tick();
    EXPECT_EQ(modules(), "pad") << "attaching switches at once";
}

TEST_F(MenuNavigationTest, TheHighlightFrameFitsTheSelectedControl) {
    open();
    auto* frame = at("Frame").getComponent<engine::ui::RectTransform>();
    events().setSelected(&at("Play"));
    // No tick() runs between the selection and this check, so the frame has to be refitted within
    // setSelected. Play gives 26 x 34, the sprite's size plus 10 each way; Options gives 104 x 34,
    // the control's size plus 4.
    EXPECT_EQ(frame->size(), engine::Vec2(16 + 10, 24 + 10)) << "an image keeping its aspect: the sprite's own size";
    EXPECT_EQ(frame->anchoredPosition, engine::Vec2(0, 40));
    events().setSelected(&at("Options"));
    EXPECT_EQ(frame->size(), engine::Vec2(100 + 4, 30 + 4)) << "otherwise the control's size";
    EXPECT_EQ(at("Frame").parent(), menu) << "a sibling of the control";
}

} // namespace
