#pragma once
#include "engine/Component.h"

namespace hivebreak {

// The end panel as the mission manager asks for it. The panels implement it, so the manager
// can bring in the panel that registered itself without depending on the panels.
class EndScreen : public engine::Component {
public:
    // Slides the panel in after `delay` seconds of scaled time.
    virtual void showPanel(float delay) = 0;
};

} // namespace hivebreak
