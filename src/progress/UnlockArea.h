#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// On an area button: pressable exactly when the store holds 1 under levelNeededToUnlock.
class UnlockArea : public engine::Component {
public:
    std::string levelNeededToUnlock; // a level key, "Mayan/03"

    static void describe(engine::ClassBuilder<UnlockArea>& c);
    void onCreate() override;
};

} // namespace hivebreak
