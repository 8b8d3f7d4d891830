#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The scan-line overlay: the picture on its object (a ScanlineImage over the whole screen)
// shows while the "ScanLines" option is on.
class ScanlineLoader : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ScanlineLoader>& c);
    void onEnable() override;
    // Follows the toggle on the object named "ScanLinesToggle" (bound to that toggle).
    void SetScanlines();

private:
    void show(bool on);
};

} // namespace hivebreak
