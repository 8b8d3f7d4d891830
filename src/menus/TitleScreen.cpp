#include "menus/TitleScreen.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "flow/Scenes.h"
#include "engine/input/Input.h"
#include "menus/MenuScreen.h"
#include "platform/GamepadInput.h"

namespace hivebreak {

HB_COMPONENT(TitleScreen);

void TitleScreen::describe(engine::ClassBuilder<TitleScreen>& c) {
    c.field("menu", &TitleScreen::menu).field("quitDialog", &TitleScreen::quitDialog);
}

void TitleScreen::onEnable() {
    stopAllSequences();
    // The title greets a player once a run, as the game starts; back from the worlds, the
    // credits or a mission the menu comes straight up.
    const int from = engine::Engine::instance().scenes().previousIndex();
    if (from > Scenes::MainMenu && !greeted_) {
        greeted_ = true;
        if (engine::SceneObject* target = menu.get())
            if (auto* screen = target->getComponent<MenuScreen>()) {
                screen->open();
                return;
            }
    }
    greeted_ = true;
    startSequence(WaitForAnyButton());
}

bool TitleScreen::anyButtonPressed() {
    using engine::input::Key;
    const engine::input::Input& input = engine::input::Input::instance();
    // Escape asks to quit; F11 (full screen) and F12 (a screenshot) are the window's, not the game's.
    const auto& keys = input.keyboard();
    if (keys.anyPressed() && !keys.pressed(Key::Escape) && !keys.pressed(Key::F11) && !keys.pressed(Key::F12))
        return true;
    if (input.pointerPressed()) return true;
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    for (platform::GamepadDevice* pad : pads.devices()) {
        if (pads.isKeyboard(*pad)) continue; // its keys were read above
        for (auto b : {platform::PadButton::Action1, platform::PadButton::Action3, platform::PadButton::Action4,
                       platform::PadButton::Menu})
            if (pad->pressed(b)) return true;
    }
    return false;
}

engine::Sequence TitleScreen::WaitForAnyButton() {
    bool questionWasOpen = false;
    for (;;) {
        co_await engine::nextFrame();
        if (!object().activeInHierarchy()) continue;
        engine::SceneObject* question = quitDialog.get();
        const bool questionOpen = question && question->activeInHierarchy();
        // The press that answers the question is not also the press that goes on.
        if (questionOpen || questionWasOpen) {
            questionWasOpen = questionOpen;
            continue;
        }
        if (anyButtonPressed()) break;
    }
    // Opened a frame after the press, so that the same Enter or south press does not also
    // press the menu's first button.
    co_await engine::nextFrame();
    if (engine::SceneObject* target = menu.get())
        if (auto* screen = target->getComponent<MenuScreen>()) screen->open();
}

} // namespace hivebreak
