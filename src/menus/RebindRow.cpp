/*
 * Shows the key or pad button of one action and reports whether it clashes. The bindings come from
 * the caller at each show() and are not kept; StartWait() passes the row to its RebindWait.
 */
#include "menus/RebindRow.h"

#include "controls/ControlBindings.h"
#include "menus/RebindWait.h"

namespace hivebreak {

HB_COMPONENT(RebindRow);

void RebindRow::describe(engine::ClassBuilder<RebindRow>& c) {
    c.field("action", &RebindRow::action)
        .field("pad", &RebindRow::pad)
        .field("label", &RebindRow::label)
        .field("wait", &RebindRow::wait)
        .field("normalColor", &RebindRow::normalColor)
        .field("clashColor", &RebindRow::clashColor)
        .method("StartWait", &RebindRow::StartWait);
}

platform::GameAction RebindRow::gameAction() const {
    for (int i = 0; i < platform::kGameActionCount; ++i) {
        auto a = static_cast<platform::GameAction>(i);
        if (action == ControlBindings::actionName(a)) return a;
    }
    // A name that matches no action makes the row stand for Jump.
    return platform::GameAction::Jump;
}

void RebindRow::StartWait() {
    if (wait) wait->begin(*this);
}

bool RebindRow::show(const platform::InputBindings& bindings) {
    platform::GameAction a = gameAction();
    bool clash = pad ? bindings.padClash(a) : bindings.keyClash(a);
    // The clash is worked out first, so a row without a label still reports it to the caller.
    if (label) {
        std::string text = pad ? platform::InputBindings::padButtonName(bindings.padButton(a)) : bindings.keysText(a);
        // The left stick runs whatever the button is.
        if (pad && (a == platform::GameAction::RunLeft || a == platform::GameAction::RunRight)) text += "/Stick";
        // A clashing pad row for RunLeft whose button is named "X" reads "! X/Stick".
        label->text = clash ? "! " + text : text;
        label->color = clash ? clashColor : normalColor;
    }
    return clash;
}

} // namespace hivebreak
