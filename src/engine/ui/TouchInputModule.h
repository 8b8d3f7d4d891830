#pragma once
#include "engine/ClassInfo.h"
#include "engine/ui/InputModule.h"

namespace engine::ui {

// The touch-screen module: fingers (and the mouse's stand-in touch) press, release and drag;
// no navigation.
class TouchInputModule : public InputModule {
public:
    static void describe(ClassBuilder<TouchInputModule>&) {}
    void process(EventSystem& events) override;
};

} // namespace engine::ui
