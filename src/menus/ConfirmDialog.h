#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// A question over a screen ("Erase data?"): open() shows it and selects `firstSelected` (the
// safe answer); close() hides it and selects again the control that was selected before. Put a
// CancelAction bound to close on the same object: it comes later in the file than the screen's,
// so Escape and the pad's back button answer the dialog, not the screen, while it is open.
class ConfirmDialog : public engine::Component {
public:
    engine::ObjectRef firstSelected;

    static void describe(engine::ClassBuilder<ConfirmDialog>& c);
    void open();
    void close();

private:
    engine::ObjectRef opener_;
};

} // namespace hivebreak
