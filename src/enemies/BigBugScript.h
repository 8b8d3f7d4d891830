#pragma once
#include "enemies/WalkerScript.h"

namespace hivebreak {

// The big bug: slow and tough, it only patrols and turns at walls.
class BigBugScript : public WalkerScript {
public:
    static void describe(engine::ClassBuilder<BigBugScript>& c);
    void onFrame() override;
};

} // namespace hivebreak
