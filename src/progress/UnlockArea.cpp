/*
 * Sets the button's interactable flag from the store once, at creation, so this component does not
 * notice a level key stored later.
 */
#include "progress/UnlockArea.h"

#include "engine/ui/Selectable.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(UnlockArea);

void UnlockArea::describe(engine::ClassBuilder<UnlockArea>& c) {
    c.field("levelNeededToUnlock", &UnlockArea::levelNeededToUnlock);
}

void UnlockArea::onCreate() {
    if (auto* button = getComponent<engine::ui::Selectable>())
        button->interactable = platform::PreferenceStore::instance().getInt(levelNeededToUnlock) == 1;
}

} // namespace hivebreak
