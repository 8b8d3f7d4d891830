/*
 * Registers the menu's status field and actions by name, so they can be reached through the class
 * description. The volume and toggle actions build a text and pass it to note, which does nothing
 * if the status object or its Text component is absent.
 */
#include "app/TestMenu.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace app {

HB_COMPONENT(TestMenu);

void TestMenu::describe(engine::ClassBuilder<TestMenu>& c) {
    c.field("status", &TestMenu::status);
    c.method("note", &TestMenu::note)
        .method("noteVolume", &TestMenu::noteVolume)
        .method("noteToggle", &TestMenu::noteToggle)
        .method("loadScene", &TestMenu::loadScene)
        .method("quit", &TestMenu::quit);
}

void TestMenu::note(std::string what) {
    if (engine::SceneObject* s = status.get())
        if (auto* t = s->getComponent<engine::ui::Text>()) t->text = std::move(what);
}

// Rounds to the nearest whole number, halves away from zero: 49.5 shows as "Volume 50".
void TestMenu::noteVolume(float value) { note("Volume " + std::to_string(static_cast<int>(std::lround(value)))); }

void TestMenu::noteToggle(bool on) { note(on ? "Shake on" : "Shake off"); }

void TestMenu::loadScene(int index) { engine::Engine::instance().scenes().loadScene(index); }

void TestMenu::quit() { engine::Engine::instance().requestQuit(0); }

} // namespace app
