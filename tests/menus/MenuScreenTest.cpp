#include "EngineFixture.h"
#include "JsonTemplate.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "menus/MenuScreen.h"

namespace {

// A main screen with two buttons, and an options screen opened from the second; Escape on
// the options screen goes back through its CancelAction.
const char* kMenu = R"({"name": "Menu", "components": [{"type": "Canvas"}], "children": [
  {"name": "Events", "components": [{"type": "EventSystem"}, {"type": "KeyboardMouseInputModule"}]},
  {"name": "Screens", "children": [
    {"name": "Main", "components": [{"type": "MenuScreen", "firstSelected": "Screens/Main/Play"}], "children": [
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
      {"name": "Options", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
    {"name": "Options", "active": false, "components": [{"type": "MenuScreen", "firstSelected": "Screens/Options/Music"},
        {"type": "CancelAction", "onCancel": [{"target": "Screens/Options", "method": "close"}]}], "children": [
      {"name": "Music", "components": [{"type": "RectTransform"}, {"type": "Toggle"}]}]}]}]})";

class MenuScreenTest : public hbtest::EngineFixture {};

TEST_F(MenuScreenTest, OpeningSwapsScreensAndBackReturnsToTheControlThatOpened) {
    auto t = hbtest::templateFromJson(engine(), kMenu);
    ASSERT_TRUE(t);
    engine::SceneObject& menu = engine().instantiate(*t);
    tick();
    auto& events = *menu.find("Events")->getComponent<engine::ui::EventSystem>();
    engine::SceneObject& main = *menu.find("Screens/Main");
    engine::SceneObject& options = *menu.find("Screens/Options");

    events.setSelected(menu.find("Screens/Main/Options"));
    options.getComponent<hivebreak::MenuScreen>()->open();
    tick();
    EXPECT_FALSE(main.activeSelf());
    EXPECT_TRUE(options.activeSelf());
    EXPECT_EQ(events.selected(), menu.find("Screens/Options/Music"));

    events.setSelected(nullptr); // as with the mouse: Escape still goes back
    engine::input::Input::instance().tapKey(engine::input::Key::Escape);
    tick();
    EXPECT_TRUE(main.activeSelf());
    EXPECT_FALSE(options.activeSelf());
    EXPECT_EQ(events.selected(), menu.find("Screens/Main/Options")) << "back where the player left";

    // A screen opened with nothing to return to stays open when closed.
    main.getComponent<hivebreak::MenuScreen>()->close();
    EXPECT_TRUE(main.activeSelf());
}

} // namespace
