#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// One screen of a menu scene (the main menu, the options, the characters...): a panel among
// sibling screens, one open at a time. Opening a screen closes the open sibling and remembers
// it, so that closing (its back button, Escape, the pad's back button through a CancelAction
// on the same object) returns to the screen it came from, with the control that opened it
// selected again.
class MenuScreen : public engine::Component {
public:
    engine::ObjectRef firstSelected; // the control selected when the screen opens; none: nothing
    engine::ObjectRef previous;      // the screen to return to; set by open()

    static void describe(engine::ClassBuilder<MenuScreen>& c);
    // Shows this screen in place of the open sibling screen (if any) and selects firstSelected.
    void open();
    // Hides this screen and shows `previous` again (nothing else when there is none).
    void close();
    // The open sibling screen of `screen`'s parent other than `screen`, or nullptr.
    static MenuScreen* openSibling(const engine::SceneObject& screen);

private:
    engine::ObjectRef opener_; // the control selected in `previous` when this screen opened
};

} // namespace hivebreak
