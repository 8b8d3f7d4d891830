#pragma once
#include "enemies/WalkerScript.h"

namespace hivebreak {

// The flea: quick and small, it only patrols and turns at walls.
class FleaScript : public WalkerScript {
public:
    static void describe(engine::ClassBuilder<FleaScript>& c);
    void onFrame() override;
};

} // namespace hivebreak
