#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// On the brief panel's buttons: accept loads the chosen mission (as practice with
// `isPractice`), cancel returns to the list. At creation it adds `respond` to its own button's
// clicks.
class LevelSelectionUIHelper : public engine::Component {
public:
    bool isAccept = false;
    bool isPractice = false; // with isAccept: the mission is played as practice

    static void describe(engine::ClassBuilder<LevelSelectionUIHelper>& c);
    // What the button does, on the live chooser.
    void respond();

    void onCreate() override;
};

} // namespace hivebreak
