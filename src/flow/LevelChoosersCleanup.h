#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// In a scene that must start without a level choice (the main menu): at creation removes every
// object tagged "LevelChooser", the survivor of earlier scenes and any copy; the next scene
// that carries a chooser brings a fresh one.
class LevelChoosersCleanup : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LevelChoosersCleanup>&) {}
    void onCreate() override;
};

} // namespace hivebreak
