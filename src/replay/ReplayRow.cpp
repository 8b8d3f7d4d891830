/*
 * Passes a row's input on to the ReplaysScreen found through its parents, looked up anew at each
 * event; with no such screen the row acts as a plain button.
 */
#include "replay/ReplayRow.h"

#include "engine/SceneObject.h"
#include "replay/ReplaysScreen.h"

namespace replay {

HB_COMPONENT(ReplayRow);

void ReplayRow::describe(engine::ClassBuilder<ReplayRow>& c) { c.inherit<engine::ui::Button>(); }

ReplaysScreen* ReplayRow::screen() const { return object().getComponentInParent<ReplaysScreen>(); }

int ReplayRow::pageRow() const { return static_cast<int>(object().siblingIndex()); }

void ReplayRow::onSubmit() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // Chosen before the button's own submit, so the pressed row is already the current entry when
    // that runs.
    if (ReplaysScreen* s = screen()) s->choose(pageRow());
    Button::onSubmit();
}

void ReplayRow::onSelect() {
    Button::onSelect();
    if (ReplaysScreen* s = screen()) s->choose(pageRow());
}

bool ReplayRow::onMoveWithin(engine::ui::MoveDirection direction) {
    ReplaysScreen* s = screen();
    return s && s->moveOnRow(pageRow(), direction);
}

} // namespace replay
