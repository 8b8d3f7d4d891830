// The accessibility rows of the real options screen: the preset in one press, each setting on
// its own, the rows always showing what is stored.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "access/Accessibility.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "progress/Settings.h"

namespace {

using engine::input::Input;
using hivebreak::access::Accessibility;
using Setting = Accessibility::Setting;

// The fixture holds the live options object, so the paths given to at, click and shownOn start
// from it and not from the scene's root.
class AccessibilityOptions : public hbtest::GameFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on options
    // being set.
    void SetUp() override {
        hivebreak::Settings::LoadSettings();
        // The prefab is placed under a canvas beside an event system and its input module, as the
        // tests work the rows with a simulated mouse.
        auto t = templateFrom(R"({"name": "Menu", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
            {"name": "Events", "components": [{"type": "EventSystem"}, {"type": "KeyboardMouseInputModule"}]},
            {"template": "Prefabs/Menus/Options", "active": true}]})");
        ASSERT_TRUE(t);
        options = engine().instantiate(*t).find("Options");
        ASSERT_TRUE(options);
        tick();
    }
    // A path that is not found records a failure and falls back to the options object, so the
    // caller still gets a valid reference and the test runs on.
    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* o = options->find(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : *options;
    }
    // The pointer goes to the centre of the element, then press and release each get a frame of
    // their own.
    void click(const std::string& path) {
        engine::Rect r = at(path).getComponent<engine::ui::RectTransform>()->screenRect();
        Input::instance().moveMouse({r.x + r.width / 2, r.y + r.height / 2});
        tick();
        Input::instance().pressMouse(engine::input::MouseButton::Left);
        tick();
        Input::instance().releaseMouse(engine::input::MouseButton::Left);
        tick();
    }
    bool shownOn(const std::string& path) { return at(path).getComponent<engine::ui::Toggle>()->isOn; }

    static constexpr const char* kPreset = "Game/AccessibilityToggle";
    static constexpr const char* kRows = "AccessibilityDialog/Box/";
    engine::SceneObject* options = nullptr;
};

TEST_F(AccessibilityOptions, OnePressSwitchesThePresetAndEachRowChangesOneSetting) {
    EXPECT_FALSE(shownOn(kPreset));
    click(kPreset);
    for (Setting s : Accessibility::kAll) EXPECT_TRUE(Accessibility::isOn(s)) << Accessibility::key(s);

    click("Game/AccessibilityButton");
    ASSERT_TRUE(at("AccessibilityDialog").activeInHierarchy());
    const struct { const char* row; Setting setting; } rows[] = {
        {"NoShakeToggle", Setting::NoShake},       {"NoFlashesToggle", Setting::NoFlashes},
        {"OutlinesToggle", Setting::Outlines},     {"LargeHudToggle", Setting::LargeHud},
        {"SlowPracticeToggle", Setting::SlowPractice}};
    // The rows are switched off one after another, so the state builds up: at the third row two
    // are already off and the last two must still be on.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const std::string row = std::string(kRows) + r.row;
        EXPECT_TRUE(shownOn(row));
        click(row);
        EXPECT_FALSE(Accessibility::isOn(r.setting));
        EXPECT_FALSE(shownOn(row));
        EXPECT_FALSE(shownOn(kPreset)) << "one setting off: the preset row is off";
        for (const auto& later : rows) {
            // Both references point into the same array, so comparing addresses compares
            // positions: the first pass checks four later rows, the last pass none.
            if (&later > &r) {
                EXPECT_TRUE(Accessibility::isOn(later.setting)) << later.row << " is left as it was";
            }
        }
    }
    click(std::string(kRows) + "DoneButton");
    EXPECT_FALSE(at("AccessibilityDialog").activeInHierarchy());

    // All five settings are off by now and the dialog is closed, so the row below is read while it
    // is hidden.
    click(kPreset);
    EXPECT_TRUE(Accessibility::presetOn());
    EXPECT_TRUE(shownOn(std::string(kRows) + "LargeHudToggle"));
}

TEST_F(AccessibilityOptions, ErasingTheDataSwitchesThemOffAndTheRowsShowIt) {
    click(kPreset);
    ASSERT_TRUE(Accessibility::presetOn());
    click("Game/EraseButton");
    click("EraseDialog/Box/YesButton");
    EXPECT_FALSE(shownOn(kPreset));
    EXPECT_FALSE(shownOn(std::string(kRows) + "NoShakeToggle"));
    for (Setting s : Accessibility::kAll) EXPECT_FALSE(Accessibility::isOn(s)) << Accessibility::key(s);
}

} // namespace
