/*
 * Turns the next key or pad press into a binding for the row that opened the notice. begin()
 * stores the row, shows the notice and takes the selection; onFrame() then looks once a frame for
 * a usable press, writes it into a local copy of the bindings and hands that copy to
 * ControlBindings::apply. A binding and a cancel both end in finish(), which clears row_, so a set
 * row_ is what marks a wait in progress.
 */
#include "menus/RebindWait.h"

#include <SDL_gamecontroller.h>

#include "controls/ControlBindings.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "menus/RebindRow.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(RebindWait);

void RebindWait::describe(engine::ClassBuilder<RebindWait>& c) {
    c.field("message", &RebindWait::message).method("cancel", &RebindWait::cancel);
}

void RebindWait::begin(RebindRow& row) {
    row_ = &row;
    openedFrame_ = engine::Engine::instance().time().frameCount();
    object().setActive(true);
    if (message) {
        platform::Localizer& loc = platform::Localizer::instance();
        message->text = loc.text(row.pad ? "Options.PressButton" : "Options.PressKey") + "\n" +
                        loc.text(std::string("Options.") + row.action);
    }
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(&object());
}

void RebindWait::cancel() { finish(); }

void RebindWait::finish() {
    // Read before row_ is cleared, because the selection goes back to this object last. It is null
    // when no row is set, and the selection is then set to nothing.
    engine::SceneObject* rowObject = row_ ? &row_->object() : nullptr;
    row_ = {};
    object().setActive(false);
    if (auto* events = engine::ui::EventSystem::current()) events->setSelected(rowObject);
}

void RebindWait::onFrame() {
    RebindRow* row = row_.get();
    // The press that opened the notice is not the new binding.
    if (!row || engine::Engine::instance().time().frameCount() == openedFrame_) return;
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    platform::InputBindings bindings = pads.bindings();
    platform::GameAction action = row->gameAction();
    if (row->pad) {
        int b = pads.padButtonPressed();
        // Back closes the notice right here, unbound. East only returns, so this method leaves the
        // notice open for the CancelAction to close.
        if (b == SDL_CONTROLLER_BUTTON_BACK) {
            finish();
            return;
        }
        if (b < 0 || b == SDL_CONTROLLER_BUTTON_B) return; // east cancels through the CancelAction
        bindings.setPadButton(action, b);
        engine::Log::message(std::string("pad button of ") + row->action + ": " + platform::InputBindings::padButtonName(b));
    } else {
        const engine::input::Keyboard& kb = engine::input::Input::instance().keyboard();
        // Unknown doubles as "nothing found yet" and ends the loop once a key is chosen, so of two
        // bindable keys pressed in one frame the lower number wins: 5 and 9 together give 5.
        engine::input::Key chosen = engine::input::Key::Unknown;
        for (int k = 1; k < engine::input::kKeyCount && chosen == engine::input::Key::Unknown; ++k) {
            auto key = static_cast<engine::input::Key>(k);
            if (kb.pressed(key) && platform::InputBindings::bindableKey(key)) chosen = key;
        }
        if (chosen == engine::input::Key::Unknown) return;
        bindings.setKey(action, chosen);
        engine::Log::message(std::string("key of ") + row->action + ": " + platform::InputBindings::keyName(chosen));
    }
    ControlBindings::apply(bindings);
    finish();
}

} // namespace hivebreak
