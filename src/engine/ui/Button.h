#pragma once
#include <vector>

#include "engine/ui/CallBinding.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that calls its bindings when clicked, tapped or submitted.
class Button : public Selectable {
public:
    std::vector<CallBinding> onClick;

    static void describe(ClassBuilder<Button>& c);
    void onSubmit() override;
    // Clicks the button from code (as a binding or a test would).
    void press() { onSubmit(); }
};

} // namespace engine::ui
