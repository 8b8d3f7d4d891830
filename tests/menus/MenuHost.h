#pragma once
#include <string>

#include "GameFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuScreen.h"

namespace hbtest {

// A screen prefab of the main menu as the menu places it: a canvas, an event system with the
// keyboard-and-mouse module (or the pad's), and a "Main" screen beside it whose "Open" button
// is where the player came from.
class MenuHost : public GameFixture {
protected:
    // Places the host with the screen `prefab` ("Prefabs/Menus/Statistics") among the screens.
    void place(const std::string& prefab, bool padModule = false) {
        const std::string module = padModule ? "GamepadUiModule" : "KeyboardMouseInputModule";
        auto t = templateFrom(R"({"name": "Menu", "components": [{"type": "Canvas"}], "children": [
          {"name": "Events", "components": [{"type": "EventSystem"}, {"type": ")" + module + R"("}]},
          {"name": "Screens", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
           "children": [
            {"name": "Main", "components": [{"type": "RectTransform"}, {"type": "MenuScreen", "firstSelected": "Screens/Main/Open"}],
             "children": [{"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
            {"template": ")" + prefab + R"("}]}]})");
        ASSERT_TRUE(t);
        menu = &engine().instantiate(*t);
        tick();
        events().setSelected(menu->find("Screens/Main/Open"));
    }
    engine::ui::EventSystem& events() { return *menu->find("Events")->getComponent<engine::ui::EventSystem>(); }
    // An object of the placed screen by its path inside the prefab ("View/Content/Lillith").
    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* o = screenObject()->find(path);
        EXPECT_TRUE(o) << path;
        return o ? *o : *screenObject();
    }
    engine::SceneObject* screenObject() { return menu->find("Screens")->child(1); }
    hivebreak::MenuScreen& screen() { return *screenObject()->getComponent<hivebreak::MenuScreen>(); }
    bool mainShown() { return menu->find("Screens/Main")->activeSelf(); }
    void open() {
        screen().open();
        tick();
    }
    engine::Vec2 centre(const std::string& path) { return at(path).getComponent<engine::ui::RectTransform>()->screenRect().center(); }
    // A mouse click in the middle of the element at `path`.
    void click(const std::string& path) {
        auto& in = engine::input::Input::instance();
        in.moveMouse(centre(path));
        in.pressMouse(engine::input::MouseButton::Left);
        tick();
        in.releaseMouse(engine::input::MouseButton::Left);
        tick();
    }
    void key(engine::input::Key k) {
        engine::input::Input::instance().tapKey(k);
        tick();
    }
    std::string selected() { return events().selected() ? events().selected()->name() : "nothing"; }

    engine::SceneObject* menu = nullptr;
};

} // namespace hbtest
