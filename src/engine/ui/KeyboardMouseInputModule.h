#pragma once
#include "engine/ClassInfo.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/PointerFeed.h"

namespace engine::ui {

// The desktop module: mouse pointer and fingers, and keyboard navigation (arrows and WASD
// move, Tab steps on and Shift+Tab back, Enter and Space submit, Escape cancels).
class KeyboardMouseInputModule : public InputModule {
public:
    static void describe(ClassBuilder<KeyboardMouseInputModule>&) {}
    void process(EventSystem& events) override;

private:
    MoveRepeater repeater_;
};

} // namespace engine::ui
