#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Keeps menu navigation off while no real input device is active.
class CheckForInputNavigation : public engine::Component {
public:
    bool isInTestMode = false;

    static void describe(engine::ClassBuilder<CheckForInputNavigation>& c);
    void onCreate() override;
    void onFrame() override;
};

} // namespace hivebreak
