#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/InputBindings.h"

namespace hivebreak {

// The controls part of the options screen: keeps every RebindRow below it showing the current
// bindings, shows `clashNote` while any key or pad button does two things, and resets them.
class ControlsPanel : public engine::Component {
public:
    engine::ObjectRef clashNote;

    static void describe(engine::ClassBuilder<ControlsPanel>& c);
    // The shipped controls again, stored and applied.
    void ResetControls();
    // Shows the current bindings on every row now.
    void refresh();

    void onEnable() override;
    void onLateFrame() override;

private:
    platform::InputBindings shown_;
    bool shownOnce_ = false;
};

} // namespace hivebreak
