#pragma once
#include "engine/Component.h"

namespace engine::ui {

class EventSystem;

// Base of the event system's input modules. Each frame the event system runs the first
// module on its object that is enabled; the module reads its devices and feeds pointers and
// navigation to the event system.
class InputModule : public Component {
public:
    // Reads this frame's input into `events`.
    virtual void process(EventSystem& events) = 0;
};

} // namespace engine::ui
