#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    static void describe(ClassBuilder<ToggleGroup>& c);
    // The active toggles of this group that are on.
    std::vector<Toggle*> activeToggles() const;
    bool anyTogglesOn() const { return !activeToggles().empty(); }
    // Toggle only: `toggle` was turned on; the group turns the others off.
    void notifyOn(Toggle& toggle);
    // Every toggle of this group in the scene.
    std::vector<Toggle*> toggles() const;
};

} // namespace engine::ui
