#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// The small "quit the game?" question over the title and the main menu. On the dialog's root,
// which is inactive until asked; its own CancelAction answers No. Placed after the screens in
// the scene, so that its CancelAction takes Escape while it is open.
class QuitDialog : public engine::Component {
public:
    engine::ObjectRef firstSelected; // the control selected when the question opens (No)

    static void describe(engine::ClassBuilder<QuitDialog>& c);
    // Shows the question and selects firstSelected, remembering what was selected.
    void ask();
    // Hides the question and selects again what was selected before it.
    void no();
    // Ends the game (the main loop stops after this frame).
    void yes();
    bool isOpen() const;

private:
    engine::ObjectRef before_;
};

} // namespace hivebreak
