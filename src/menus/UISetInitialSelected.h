#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventSystem.h"

namespace hivebreak {

// Selects a menu's control when a gamepad is there to move the selection.
class UISetInitialSelected : public engine::Component {
public:
    engine::ObjectRef selectable;
    engine::ComponentRef<engine::ui::EventSystem> eventSystem;

    static void describe(engine::ClassBuilder<UISetInitialSelected>& c);
    // Bound to interface events in the scenes.
    void setSelectedObject();
};

} // namespace hivebreak
