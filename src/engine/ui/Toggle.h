#pragma once
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/ui/CallBinding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

// An on/off control. A click or submit flips it (within its group's rule); every change of
// state calls its bindings with the new state.
class Toggle : public Selectable {
public:
    bool isOn = false;
    ComponentRef<ToggleGroup> group;
    // Shown while on (a check mark), hidden while off; optional.
    ObjectRef graphic;
    std::vector<CallBinding> onValueChanged;

    static void describe(ClassBuilder<Toggle>& c);
    // Sets the state; calls the bindings if it changed.
    void setIsOn(bool on) { change(on, true); }
    // Sets the state without calling the bindings.
    void setIsOnWithoutNotify(bool on) { change(on, false); }
    void onSubmit() override;
    void onEnable() override;

private:
    void change(bool on, bool notify);
};

} // namespace engine::ui
