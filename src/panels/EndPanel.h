#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The end panel of a standard mission (the endless one derives from it).
class EndPanel : public engine::Component {
public:
    bool isShowing = false; // the panel has been shown

    static void describe(engine::ClassBuilder<EndPanel>& c);
    // Starts the slide-in after `delay` seconds (once).
    virtual void showPanel(float delay);
    // The unlock panel's continue control: the mission's end state.
    void CallEndState();
};

} // namespace hivebreak
