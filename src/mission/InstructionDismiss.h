#pragma once
#include <optional>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Text.h"
#include "mission/Tutorial.h"
#include "platform/InputBindings.h"

namespace hivebreak {

// On the tutorial's instruction panel: while an instruction shows, the control it names
// (on the keyboard or any pad) dismisses it, and the panel's slide runs on real time. Its hint
// line names that control as the player has it bound.
class InstructionDismiss : public engine::Component {
public:
    engine::ComponentRef<Tutorial> tutorial; // found in the scene when empty
    engine::ComponentRef<engine::ui::Text> hint; // the child "InstructionHint" when empty

    static void describe(engine::ClassBuilder<InstructionDismiss>& c);
    // The action that dismisses the instruction of `state`; none for the shield hint, which any
    // of the character's controls dismisses.
    static std::optional<platform::GameAction> actionFor(Tutorial::TutorialState state);
    // The instruction of `state` is dismissed by `action`.
    static bool dismisses(Tutorial::TutorialState state, platform::GameAction action);

    // The hint line for `state`: "Tutorial.Continue" naming the keys (or, on a pad, the
    // buttons) of its control; "Tutorial.ContinueAny" for the shield hint.
    static std::string hintText(Tutorial::TutorialState state);

    void onFrame() override;

private:
    bool namedControlPressed(Tutorial::TutorialState state) const;

    bool wasShowing_ = false;
};

} // namespace hivebreak
