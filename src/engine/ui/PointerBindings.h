#pragma once
#include <vector>

#include "engine/ui/CallBinding.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// Press and release bindings for any element: the on-screen run, jump and fire buttons.
// Each finger counts on its own, so several such elements can be held at once; `onRelease`
// runs when the last pointer holding the element lets go.
class PointerBindings : public Component, public PointerTarget {
public:
    std::vector<CallBinding> onPress;
    std::vector<CallBinding> onRelease;

    static void describe(ClassBuilder<PointerBindings>& c);
    // Pointers holding the element now.
    int holders() const { return holders_; }

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onDisable() override;

private:
    int holders_ = 0;
};

} // namespace engine::ui
