#pragma once
#include <vector>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak::access {

// On the mission's HUD canvas: shows the accessibility settings as they are when the mission
// starts. It hands the outlines of enemies and their shots to the renderer, and with the large
// HUD on draws the canvas's contents Accessibility::kLargeHudScale times bigger (zoomCanvas);
// the readouts of `secondRow` then drop `rowDrop` reference pixels (before the zoom) below the
// band, where the bigger band has no room for them.
class MissionAccessibility : public engine::Component {
public:
    std::vector<engine::ObjectRef> secondRow;
    float rowDrop = 20.0f;

    static void describe(engine::ClassBuilder<MissionAccessibility>& c);
    void onCreate() override;
};

} // namespace hivebreak::access
