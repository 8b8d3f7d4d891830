#pragma once
#include <string>

#include "GameFixture.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/Scenes.h"

namespace hbtest {

// The real main menu scene (scene 1), with the player's hands: keys, the mouse, a pad.
class MainMenuFixture : public GameFixture {
protected:
    static constexpr const char* kMain = "Menu/Screens/Main";
    static constexpr const char* kButtons = "Menu/Screens/Main/Buttons/";
    static constexpr const char* kQuestion = "Menu/QuitDialog";

    void openMenuScene() {
        ASSERT_TRUE(engine().scenes().loadSceneNow(hivebreak::Scenes::MainMenu).ok());
        tick();
    }
    engine::SceneObject* at(const std::string& path) { return engine().find(path); }
    bool shown(const std::string& path) {
        engine::SceneObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    // The selected control's path below the menu, or "" with nothing selected.
    std::string selected() {
        auto* events = engine::ui::EventSystem::current();
        engine::SceneObject* s = events ? events->selected() : nullptr;
        std::string path;
        for (; s && s->parent(); s = s->parent()) path = "/" + s->name() + path;
        return s ? s->name() + path : "";
    }
    void key(engine::input::Key k, int frames = 2) {
        engine::input::Input::instance().tapKey(k);
        ticks(frames);
    }
    // A left click in the middle of the element at `path`.
    void click(const std::string& path) {
        auto& input = engine::input::Input::instance();
        engine::SceneObject* o = at(path);
        ASSERT_TRUE(o) << path;
        const engine::Rect r = o->getComponent<engine::ui::RectTransform>()->screenRect();
        input.moveMouse({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        tick();
        input.pressMouse(engine::input::MouseButton::Left);
        tick();
        input.releaseMouse(engine::input::MouseButton::Left);
        ticks(2);
    }
    // Frames until the active scene is `index` (at most `limit`); false if it never is.
    bool untilScene(int index, int limit = 120) {
        for (int i = 0; i < limit && engine().activeScene().buildIndex() != index; ++i) tick();
        return engine().activeScene().buildIndex() == index;
    }
};

} // namespace hbtest
