#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ui/CallBinding.h"

namespace engine::ui {

// What Escape, the pad's back button or the phone's back key do on a screen: when the
// selected control does not handle the cancel itself (or nothing is selected, as with the
// mouse), the last active CancelAction in scene order calls its bindings. A dialog placed
// after the screens it covers therefore takes the cancel while it is open.
class CancelAction : public Component {
public:
    std::vector<CallBinding> onCancel;

    static void describe(ClassBuilder<CancelAction>& c);
    // The CancelAction that takes a cancel in the active scene now, or nullptr.
    static CancelAction* current();
    // Calls the bindings (as a cancel, a binding or a test would); nothing while switched off.
    void trigger();
};

} // namespace engine::ui
