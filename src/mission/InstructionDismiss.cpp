/*
 * Closes a tutorial instruction once the player presses the control it asks for. Each frame checks
 * whether the tutorial is showing: the first showing frame writes the hint line, and each showing
 * frame polls the devices and calls RemoveMessage on a match. The hint and the press test both
 * start from actionFor, so the control named and the control accepted stay in step.
 */
#include "mission/InstructionDismiss.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "mission/LocalizedMissionBrief.h"
#include "platform/GamepadInput.h"
#include "platform/Localizer.h"

namespace hivebreak {

HB_COMPONENT(InstructionDismiss);

using State = Tutorial::TutorialState;
using platform::GameAction;

void InstructionDismiss::describe(engine::ClassBuilder<InstructionDismiss>& c) {
    c.field("tutorial", &InstructionDismiss::tutorial).field("hint", &InstructionDismiss::hint);
}

std::optional<GameAction> InstructionDismiss::actionFor(State state) {
    switch (state) {
    case State::MOVE:
    case State::CAPSULE: return GameAction::RunRight; // either direction: the capsule is run over
    case State::JUMP: return GameAction::Jump;
    case State::SHOOT: return GameAction::Fire;
    default: return std::nullopt;
    }
}

// Pause is ruled out first because a state without a named action accepts whatever reaches it.
// RunRight stands for both directions: in MOVE a RunLeft press dismisses too, while in JUMP only
// Jump does.
bool InstructionDismiss::dismisses(State state, GameAction action) {
    if (action == GameAction::Pause) return false;
    const std::optional<GameAction> named = actionFor(state);
    if (!named) return true;
    if (*named == GameAction::RunRight) return action == GameAction::RunRight || action == GameAction::RunLeft;
    return action == *named;
}

std::string InstructionDismiss::hintText(State state) {
    const std::optional<GameAction> named = actionFor(state);
    if (!named) return platform::Localizer::instance().text("Tutorial.ContinueAny");
    platform::GamepadInput& pads = platform::GamepadInput::instance();
    const platform::InputBindings& b = pads.bindings();
    const platform::GamepadDevice& device = pads.activeDevice();
    // The placeholder device and the keyboard both lead to key names; another active device gets
    // its button names.
    const bool onPad = !device.isPlaceholder() && !pads.isKeyboard(device);
    std::string control;
    if (*named == GameAction::RunRight)
        control = onPad ? platform::InputBindings::padButtonName(b.padButton(GameAction::RunLeft)) + " / " +
                              platform::InputBindings::padButtonName(b.padButton(GameAction::RunRight))
                        : b.keysText(GameAction::RunLeft) + " / " + b.keysText(GameAction::RunRight);
    else
        control = onPad ? platform::InputBindings::padButtonName(b.padButton(*named)) : b.keysText(*named);
    return LocalizedMissionBrief::getTranslatedBrief("Tutorial.Continue", {control});
}

// Just these four actions are polled, so a state without a named action is dismissed by one of
// them.
bool InstructionDismiss::namedControlPressed(State state) const {
    for (const platform::GamepadDevice* device : platform::GamepadInput::instance().devices())
        for (GameAction a : {GameAction::RunLeft, GameAction::RunRight, GameAction::Jump, GameAction::Fire})
            if (device->actionPressed(a) && dismisses(state, a)) return true;
    return false;
}

void InstructionDismiss::onFrame() {
    if (!tutorial) tutorial = engine::Engine::instance().findComponent<Tutorial>();
    Tutorial* t = tutorial.get();
    const bool showing = t && t->isShowing();
    if (showing && !wasShowing_) {
        if (!hint)
            if (engine::SceneObject* o = object().find("InstructionHint")) hint = o->getComponent<engine::ui::Text>();
        if (hint) hint->text = hintText(t->currentState);
    }
    // Stored before the early return so that a hidden frame clears it; the next instruction then
    // counts as newly shown and gets its own hint.
    wasShowing_ = showing;
    if (!showing) return;
    engine::Engine& e = engine::Engine::instance();
    // The game's clock stands still under the instruction; its slide runs on real time.
    if (e.time().timeScale() == 0.0f)
        if (auto* a = getComponent<engine::anim::Animator>(); a && a->enabled()) a->advance(e.time().unscaledDeltaTime());
    if (namedControlPressed(t->currentState)) t->RemoveMessage();
}

} // namespace hivebreak
