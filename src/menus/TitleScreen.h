#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// The title: waits for any button (a key other than Escape, F11 and F12, a mouse click, a tap,
// a pad's face or start button other than back) and then opens the main menu screen. Escape
// and the pad's back button are left to the title's CancelAction (the quit question); nothing
// goes on while that question is open, nor in the frame it closes. Reached from a later scene (the
// worlds, the credits, a mission), it opens the main menu at once.
class TitleScreen : public engine::Component {
public:
    engine::ObjectRef menu;       // the MenuScreen opened by any button
    engine::ObjectRef quitDialog; // the quit question; while it is active the title waits

    static void describe(engine::ClassBuilder<TitleScreen>& c);
    void onEnable() override;
    // True in a frame in which the player pressed any button that goes on from the title.
    static bool anyButtonPressed();

private:
    engine::Sequence WaitForAnyButton();
    bool greeted_ = false; // shown once in this scene: later enables (a screen closing back to it) wait

};

} // namespace hivebreak
