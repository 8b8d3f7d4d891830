#include "app/AttractMode.h"

#include "app/AttractDirector.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "menus/TitleScreen.h"

namespace app {

HB_COMPONENT(AttractMode);

void AttractMode::describe(engine::ClassBuilder<AttractMode>& c) {
    c.field("title", &AttractMode::title)
        .field("main", &AttractMode::main)
        .field("quitDialog", &AttractMode::quitDialog)
        .field("idleSeconds", &AttractMode::idleSeconds)
        .field("levels", &AttractMode::levels);
}

void AttractMode::onEnable() {
    idle_ = 0.0f;
    lastMouse_ = engine::input::Input::instance().mouse().position();
}

void AttractMode::onFrame() {
    engine::Engine& e = engine::Engine::instance();
    const engine::input::Input& input = engine::input::Input::instance();
    const engine::SceneObject* titleScreen = title.get();
    const engine::SceneObject* mainScreen = main.get();
    const engine::SceneObject* question = quitDialog.get();
    const bool onTitle = titleScreen && titleScreen->activeInHierarchy();
    const bool onMain = mainScreen && mainScreen->activeInHierarchy();
    const engine::Vec2 mouse = input.mouse().position();
    const bool moved = mouse.x != lastMouse_.x || mouse.y != lastMouse_.y;
    lastMouse_ = mouse;
    // Only the two first screens count as idle; any other screen or the quit question, or any
    // touch of the controls, starts the wait again.
    if ((!onTitle && !onMain) || (question && question->activeInHierarchy()) || moved ||
        input.keyboard().anyPressed() || hivebreak::TitleScreen::anyButtonPressed() || AttractDirector::playerInput()) {
        idle_ = 0.0f;
        return;
    }
    idle_ += e.time().unscaledDeltaTime();
    if (idle_ < idleSeconds || levels.empty()) return;
    AttractDirector& director = AttractDirector::instance();
    if (director.running()) return;
    // Each run plays the next level of the list, by how many runs this director has made.
    const std::string& level = levels[director.runsMade() % levels.size()];
    idle_ = 0.0f;
    director.begin(level, director.runsMade() + 1, onTitle);
}

} // namespace app
