/*
 * Drives a menu built from a template with simulated mouse, touch, keyboard and pad input, and
 * checks its layout, selection and control state. The fixture instantiates the template and ticks
 * once before each test. From then on a test changes Input or the virtual pad, ticks so that the
 * event system handles the change, and looks at the result. Calls made by the controls' bindings
 * land in a probe component on the menu's root, whose list shows which calls came and in what
 * order. Changes made directly on a control or a transform are in several places checked without a
 * tick, because they have to take effect at once.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CancelAction.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardMouseInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/GamepadInput.h"
#include "platform/GamepadUiModule.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::input::Input;
using engine::input::Key;
using engine::input::MouseButton;
using namespace engine::ui;

// Notes the calls the menu's bindings make.
class UiProbe : public engine::Component {
public:
    // Bindings name their method by string, so a method has to be registered here before a control
    // can call it.
    static void describe(engine::ClassBuilder<UiProbe>& c) {
        c.method("note", &UiProbe::note).method("noteToggle", &UiProbe::noteToggle);
    }
    void note(std::string what) { calls.push_back(what); }
    void noteToggle(bool on) { calls.push_back(on ? "on" : "off"); }
    // Grows in call order and is not emptied between steps; a test that needs a clean list clears
    // it itself.
    std::vector<std::string> calls;
};
HB_COMPONENT(UiProbe);

class UiTest : public hbtest::EngineFixture {
protected:
    void SetUp() override {
        auto t = engine().resources().load<engine::Template>("Prefabs/UI/TestMenu");
        ASSERT_TRUE(t.ok()) << t.error().describe();
        menu = &engine().instantiate(*t.value());
        // The template's root already carries the probe; nothing here adds it.
        probe = menu->getComponent<UiProbe>();
        tick(); // first frame: layout, first selection
    }
    // Paths start at the menu's root and have to exist. Inactive objects are found too, which the
    // tests that switch panels on and off rely on.
    engine::SceneObject& at(const char* path) { return *menu->find(path); }
    Rect rectOf(const char* path) { return at(path).getComponent<RectTransform>()->screenRect(); }
    Vec2 centre(const char* path) { return rectOf(path).center(); }
    // Leaves the pointer resting at the clicked place, so later frames still have it hovering
    // there.
    void click(Vec2 p) {
        Input::instance().moveMouse(p);
        Input::instance().pressMouse(MouseButton::Left);
        tick();
        Input::instance().releaseMouse(MouseButton::Left);
        tick();
    }
    EventSystem& events() { return *at("Events").getComponent<EventSystem>(); }
    std::string selectedName() { return events().selected() ? events().selected()->name() : "nothing"; }

    engine::SceneObject* menu = nullptr;
    UiProbe* probe = nullptr;
};

TEST_F(UiTest, LaysOutByAnchorsPivotsAndGroups) {
    struct Case { const char* path; Rect want; };
    // Rectangles are x, y, width, height, with y upward from the bottom of a 640 by 360 screen.
    // Column's top is 20 + 320 = 340, so Play sits at 340 - 5 - 30 = 305 and Options at 305 - 10 -
    // 30 = 265. The fill is 5/10 of 200, which is 100 wide.
    const Case cases[] = {
        // Column: stretched down the left edge, 20 in, 20 down, 40 shorter than the screen.
        {"Column", {20, 20, 120, 320}},
        // The vertical group stacks from the top with 5 padding and 10 spacing.
        {"Column/Play", {25, 305, 100, 30}},
        {"Column/Options", {25, 265, 100, 30}},
        {"Left", {10, 10, 40, 40}},
        {"Choices", {440, 320, 200, 40}},
        {"Choices/B", {480, 320, 40, 40}},
        {"Volume", {220, 70, 200, 20}},
        {"Volume/Fill", {220, 70, 100, 20}}, // value 5 of 0..10
        {"List", {530, 10, 100, 50}},
    };
    for (const Case& c : cases) EXPECT_EQ(rectOf(c.path), c.want) << c.path;
    // Play's centre is (75, 320). Doubled to 200 by 60 about that point, its corner moves to (75 -
    // 100, 320 - 30). The new rectangle is read without a tick in between.
    at("Column/Play").transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(rectOf("Column/Play"), (Rect{-25, 290, 200, 60})) << "scale grows the element about its pivot";
}

TEST_F(UiTest, ClicksReachTheButtonUnderThePointerOnly) {
    click(centre("Column/Options"));
    click(centre("Column/Quit"));  // not interactable
    click({320, 180});             // empty space
    EXPECT_EQ(probe->calls, std::vector<std::string>{"options"});

    at("Cover").setActive(true);   // an invisible panel that still blocks
    click(centre("Column/Play"));
    EXPECT_EQ(probe->calls.size(), 1u) << "a canvas group at opacity 0 still catches the click";
    at("Cover").getComponent<CanvasGroup>()->blocksRaycasts = false;
    click(centre("Column/Play"));
    EXPECT_EQ(probe->calls.back(), "play") << "a group that lets pointers through";

    at("Column").setActive(false);
    // Had this click got through, the last call would be "options" again; "play" as the last entry
    // shows that it did not.
    click(centre("Column/Options"));
    EXPECT_EQ(probe->calls.back(), "play") << "an inactive panel takes no clicks";
}

TEST_F(UiTest, PressingAndDraggingOffCancelsTheClick) {
    Input::instance().moveMouse(centre("Column/Play"));
    Input::instance().pressMouse(MouseButton::Left);
    tick();
    // The tick after this move lets the interface see the pointer leave while the button is still
    // down, before the release comes over empty space.
    Input::instance().moveMouse({320, 180});
    tick();
    Input::instance().releaseMouse(MouseButton::Left);
    tick();
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UiTest, TwoFingersHoldTwoButtons) {
    Input& in = Input::instance();
    in.touchDown(1, centre("Left"));
    tick();
    in.touchDown(2, centre("Right"));
    tick();
    // The right button's finger is still down here, so "left up" has to come from the first finger
    // alone. The order of the recorded calls shows that neither touch ends the other's press.
    in.touchUp(1);
    tick();
    tick();
    in.touchUp(2);
    tick();
    tick();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"left down", "right down", "left up", "right up"}));
}

TEST_F(UiTest, AToggleGroupKeepsExactlyOneOn) {
    auto* a = at("Choices/A").getComponent<Toggle>();
    auto* b = at("Choices/B").getComponent<Toggle>();
    click(centre("Choices/B"));
    EXPECT_FALSE(a->isOn);
    EXPECT_TRUE(b->isOn);
    // Clicking the toggle that is already on adds no call while the group forbids switching off,
    // which is why the final list has three entries for three clicks.
    click(centre("Choices/B"));
    EXPECT_TRUE(b->isOn) << "the last one on stays on";
    at("Choices").getComponent<ToggleGroup>()->allowSwitchOff = true;
    click(centre("Choices/B"));
    EXPECT_FALSE(b->isOn);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"off", "on", "off"})) << "A off, B on, then B off";
}

TEST_F(UiTest, SliderClampsAndFollowsThePointer) {
    auto* s = at("Volume").getComponent<Slider>();
    EXPECT_EQ(s->value(), 5);
    s->setValue(42);
    EXPECT_EQ(s->value(), 10);
    s->setValue(-3.7f);
    EXPECT_EQ(s->value(), 0);
    s->setValue(6.6f);
    EXPECT_EQ(s->value(), 7) << "whole numbers round";
    Rect r = rectOf("Volume");
    // A quarter of the width stands for 2.5 on the range 0 to 10, and the slider keeps whole
    // numbers. The tolerance of 0.5 around 3 accepts 3 and refuses 2.
    click({r.x + r.width * 0.25f, r.center().y});
    EXPECT_NEAR(s->value(), 3, 0.5f);
    // Narrowing the range clamps the value already held, from 3 down to 2, without another
    // setValue.
    s->setRange(0, 2);
    EXPECT_EQ(s->value(), 2);
}

TEST_F(UiTest, KeyboardNavigationFollowsTheLayout) {
    Input& in = Input::instance();
    EXPECT_EQ(selectedName(), "Play") << "the first selected control";
    std::vector<std::string> path;
    // One tap and one tick make one move. The route is collected first and compared as a whole, so
    // a failure shows every stop on it.
    for (Key k : {Key::Down, Key::Down, Key::Up, Key::Right}) {
        in.tapKey(k);
        tick();
        path.push_back(selectedName());
    }
    // Quit is not interactable, so down from Options goes on to the slider below; up and right
    // go to the nearest control that way, the toggles in the top-right corner.
    EXPECT_EQ(path, (std::vector<std::string>{"Options", "Volume", "A", "B"}));
    in.tapKey(Key::Down);
    tick();
    EXPECT_EQ(selectedName(), "Volume");
    in.tapKey(Key::Right);
    tick();
    EXPECT_EQ(at("Volume").getComponent<Slider>()->value(), 6) << "left and right step a selected slider";
    EXPECT_EQ(selectedName(), "Volume");
    // Put back on Play by hand, because the selection was on the slider.
    events().setSelected(&at("Column/Play"));
    in.tapKey(Key::Enter);
    tick();
    EXPECT_EQ(probe->calls.back(), "play");
}

TEST_F(UiTest, EnterWithNothingSelectedPressesTheDefaultControl) {
    events().setSelected(nullptr);
    Input::instance().tapKey(Key::Space); // a jump key too: it presses only what is selected
    tick();
    EXPECT_EQ(selectedName(), "nothing");
    EXPECT_TRUE(probe->calls.empty());
    // With no selection, a single Enter both selects the default control and presses it within the
    // same tick.
    Input::instance().tapKey(Key::Enter);
    tick();
    EXPECT_EQ(selectedName(), "Play");
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(probe->calls.empty());
    EXPECT_EQ(probe->calls.back(), "play");
    // A default control that is hidden answers nothing.
    probe->calls.clear();
    events().setSelected(nullptr);
    events().firstSelected.get()->setActive(false);
    Input::instance().tapKey(Key::Enter);
    tick();
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(UiTest, AControlShownMidFrameWearsItsStateColourAtOnce) {
    engine::SceneObject& play = at("Column/Play");
    auto* button = play.getComponent<Button>();
    // The button colours its targetGraphic if one is set; otherwise the graphic on its own object
    // is the one to look at.
    Graphic* fill = button->targetGraphic ? button->targetGraphic.get() : play.getComponent<Graphic>();
    ASSERT_NE(fill, nullptr);
    // Without this the button could wear the colour of a selected control, and the comparison with
    // normalColor would not hold.
    events().setSelected(nullptr);
    button->normalColor = engine::Rgba{0.25f, 0.25f, 0.3f, 1.0f};
    play.setActive(false);
    // A tint that differs from normalColor, set while the button is off, so the check passes only
    // if switching it on writes the colour again.
    fill->tint = engine::Rgba{1.0f, 1.0f, 1.0f, 1.0f};
    play.setActive(true); // no frame in between: it is drawn like this
    EXPECT_EQ(fill->tint, button->normalColor);
}

TEST_F(UiTest, HeldDirectionsRepeatAfterADelayInRealTime) {
    engine().time().setTimeScale(0.0f); // a paused game still moves its menus
    Input::instance().pressKey(Key::Down);
    tick();
    EXPECT_EQ(selectedName(), "Options");
    // Eleven ticks of 1/30 s are about 0.37 s since the key went down, still under the 0.5 s
    // delay.
    ticks(10);
    EXPECT_EQ(selectedName(), "Options") << "no repeat before the delay";
    ticks(10); // 0.7 s: past the 0.5 s delay
    EXPECT_EQ(selectedName(), "Volume");
    Input::instance().releaseKey(Key::Down);
    Input::instance().pressKey(Key::Right);
    // The slider starts at 5 and the press itself steps it to 6, so a value above 6 needs at least
    // one repeat. Twenty ticks are about 0.67 s, again past the delay.
    ticks(20);
    EXPECT_GT(at("Volume").getComponent<Slider>()->value(), 6) << "the held right kept stepping";
}

TEST_F(UiTest, OnlyTheFirstEnabledModuleRunsAndThePadModuleNavigates) {
    auto& pads = platform::GamepadInput::instance();
    auto pad = pads.attachVirtualPad("Pad");
    at("Events").getComponent<engine::ui::KeyboardMouseInputModule>()->setEnabled(false);
    tick();
    pads.setVirtualDirection(pad, platform::PadDirection::Down, true);
    tick();
    EXPECT_EQ(selectedName(), "Play") << "no module is on";
    // Letting go and ticking once before the pad module is switched on makes the next Down a new
    // press rather than one still held.
    pads.setVirtualDirection(pad, platform::PadDirection::Down, false);
    tick();
    at("Events").getComponent<platform::GamepadUiModule>()->setEnabled(true);
    pads.setVirtualDirection(pad, platform::PadDirection::Down, true);
    tick();
    EXPECT_EQ(selectedName(), "Options");
    pads.setVirtualDirection(pad, platform::PadDirection::Down, false);
    pads.setVirtualButton(pad, platform::PadButton::Action1, true);
    tick();
    EXPECT_EQ(probe->calls, std::vector<std::string>{"options"});
    // The keyboard and mouse module is still disabled here, so this mouse click can only have been
    // handled by the pad module.
    click(centre("Column/Play"));
    EXPECT_EQ(probe->calls.back(), "play") << "the pad module takes clicks too";
}

TEST_F(UiTest, ScrollViewMovesByNormalisedPositionAndDrag) {
    auto* s = at("List").getComponent<ScrollRect>();
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0, 1e-4);
    s->setHorizontalNormalizedPosition(1);
    // The content is 300 wide in a view of 100, which leaves 200 of slack. At position 1 the
    // content's right edge meets the view's right edge, at x 630.
    EXPECT_NEAR(rectOf("List/Content").x + 300, rectOf("List").x + 100, 1e-3) << "1 shows the right edge";
    s->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.5f, 1e-4);
    Input& in = Input::instance();
    Vec2 c = centre("List");
    in.touchDown(4, c);
    tick();
    // Fifty pixels out of 200 are a quarter, and dragging left moves the content left, so the
    // position grows from 0.5 to 0.75.
    in.touchMove(4, c + Vec2{-50, 0});
    tick();
    EXPECT_NEAR(s->horizontalNormalizedPosition(), 0.75f, 1e-3) << "dragging left by a quarter of the slack";
    in.touchUp(4);
    tick();
}

} // namespace

// Escape goes back one step on a screen, with or without a selection: the screen opened last
// (later in scene order) takes it, and a screen that is switched off takes nothing.
TEST_F(UiTest, EscapeReachesTheLastOpenScreenWhateverIsSelected) {
    auto screen = [&](const char* name, const char* said) {
        engine::SceneObject& o = engine().createObject(name, menu);
        auto* action = o.addComponent<CancelAction>();
        // The binding carries its own argument, so each screen reports its name through the probe
        // on the menu's root.
        action->onCancel.push_back(CallBinding{engine::ObjectRef(menu), "note", engine::Value(std::string(said))});
        return &o;
    };
    screen("Screen", "screen");
    // Created after Screen, which puts it later in scene order and makes it the one that takes
    // Escape while it is active.
    engine::SceneObject* dialog = screen("Dialog", "dialog");
    tick();
    struct Case {
        bool selection, navigation, dialogOpen;
        const char* heard;
    };
    // The two rows with the dialog open and the two with it closed each include navigation events
    // on and off, so Escape has to work without them. Exactly one call is expected per row: an
    // open dialog keeps the key from the screen beneath it.
    for (const Case& c : {Case{false, true, true, "dialog"}, Case{false, false, true, "dialog"},
                          Case{true, false, false, "screen"}, Case{false, true, false, "screen"}}) {
        probe->calls.clear();
        events().setSelected(c.selection ? &at("Column/Play") : nullptr);
        events().sendNavigationEvents = c.navigation;
        dialog->setActive(c.dialogOpen);
        Input::instance().tapKey(Key::Escape);
        tick();
        EXPECT_EQ(probe->calls, std::vector<std::string>{c.heard})
            << "selection " << c.selection << ", navigation " << c.navigation << ", dialog " << c.dialogOpen;
    }
}

// One control looks chosen at a time: a pointer entering a control takes the selection the
// keys made, and a key move makes the control under a resting pointer let go of its highlight.
TEST_F(UiTest, TheMouseAndTheKeysShareOneHighlight) {
    // Lists which of the two buttons look chosen, by hover or by selection. Two names in the
    // result would mean two highlights at once.
    auto lit = [&] {
        std::vector<std::string> names;
        for (const char* n : {"Column/Play", "Column/Options"}) {
            auto* b = at(n).getComponent<Button>();
            if (b->isHighlighted() || b->isSelected()) names.push_back(at(n).name());
        }
        return names;
    };
    Input& in = Input::instance();
    ASSERT_EQ(selectedName(), "Play");
    in.moveMouse(centre("Column/Options"));
    tick();
    EXPECT_EQ(selectedName(), "Options") << "the hover takes the selection";
    EXPECT_EQ(lit(), std::vector<std::string>{"Options"});
    in.tapKey(Key::Up);
    tick();
    EXPECT_EQ(selectedName(), "Play");
    EXPECT_EQ(lit(), std::vector<std::string>{"Play"}) << "the resting pointer lets go";
    tick();
    EXPECT_EQ(lit(), std::vector<std::string>{"Play"}) << "until it moves";
    // Two pixels are enough to count as movement and still stay inside the button, so the hover
    // takes the selection back.
    in.moveMouse(centre("Column/Options") + Vec2{2, 0});
    tick();
    EXPECT_EQ(lit(), std::vector<std::string>{"Options"});
    in.tapKey(Key::Enter);
    tick();
    EXPECT_EQ(probe->calls.back(), "options") << "Enter presses the one that looks chosen";
    // With nothing selected (a mouse-only menu) the hover alone lights its control.
    events().setSelected(nullptr);
    in.moveMouse(centre("Column/Play"));
    tick();
    EXPECT_EQ(selectedName(), "nothing");
    EXPECT_EQ(lit(), std::vector<std::string>{"Play"});
    // A screen that opens under a resting pointer keeps the selection it was given.
    const Vec2 spot = centre("Column/Options");
    at("Column/Options").setActive(false);
    tick();
    events().setSelected(&at("Column/Play"));
    in.moveMouse(spot); // where Options comes back
    tick();
    // The button appears under a pointer that has not moved since the last tick, so it must not
    // count as entered and take the selection from Play.
    at("Column/Options").setActive(true);
    ticks(2);
    EXPECT_EQ(selectedName(), "Play");
    EXPECT_EQ(lit(), std::vector<std::string>{"Play"});
}
