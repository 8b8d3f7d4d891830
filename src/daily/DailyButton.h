#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {
class SwitchSectorScript;
}

namespace hivebreak::daily {

// The endless carousel's "Daily run" control: plays today's run of the shown world's endless
// level, seeded from today's date and the world (only on an open world with its level).
class DailyButton : public engine::Component {
public:
    engine::ComponentRef<SwitchSectorScript> carousel;

    static void describe(engine::ClassBuilder<DailyButton>& c);
    // Carries the level and today's date in the level chooser and loads the mission scene.
    void play();
};

} // namespace hivebreak::daily
