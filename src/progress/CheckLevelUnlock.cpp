/*
 * Sets a mission button, its lock mark and its unlocked state together, once, from the integer
 * stored under the level's name.
 */
#include "progress/CheckLevelUnlock.h"

#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

HB_COMPONENT(CheckLevelUnlock);

void CheckLevelUnlock::describe(engine::ClassBuilder<CheckLevelUnlock>& c) {
    c.field("levelName", &CheckLevelUnlock::levelName).field("isAlwaysActive", &CheckLevelUnlock::isAlwaysActive)
        .field("lockedMark", &CheckLevelUnlock::lockedMark);
}

void CheckLevelUnlock::onCreate() {
    // May be null: the lock state and the mark are still worked out without a Selectable.
    auto* button = getComponent<engine::ui::Selectable>();
    // Returns before the store is touched, so no key is created for an always active level.
    if (isAlwaysActive) {
        if (button) button->interactable = true;
        isUnlocked = true;
        showLock(false);
        return;
    }
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    if (!store.hasKey(levelName)) store.setInt(levelName, 0);
    const int status = store.getInt(levelName);
    if (status != 0 && status != 1) return;
    isUnlocked = status == 1;
    if (button) button->interactable = isUnlocked;
    showLock(!isUnlocked);
}

void CheckLevelUnlock::showLock(bool locked) {
    if (engine::SceneObject* mark = lockedMark.get()) mark->setActive(locked);
}

} // namespace hivebreak
