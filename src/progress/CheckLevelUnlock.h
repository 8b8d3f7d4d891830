#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// On a mission button: the button is pressable only while its level is unlocked (the store
// holds 1 under the level's name).
class CheckLevelUnlock : public engine::Component {
public:
    std::string levelName;      // the level's key, "Mayan/01"
    bool isAlwaysActive = false; // pressable whatever the store says
    bool isUnlocked = false;    // what the check found (nothing reads it)
    engine::ObjectRef lockedMark; // shown while the button is locked (a padlock); optional

    static void describe(engine::ClassBuilder<CheckLevelUnlock>& c);
    // At creation: a missing key is stored as 0 (not saved); 1 makes the button pressable,
    // 0 not; any other value leaves it as configured.
    void onCreate() override;

private:
    void showLock(bool locked);
};

} // namespace hivebreak
