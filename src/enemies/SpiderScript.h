#pragma once
#include "enemies/HunterWalker.h"

namespace hivebreak {

// The spider: patrols until the player comes near, then hops after the player, facing them.
class SpiderScript : public HunterWalker {
public:
    static void describe(engine::ClassBuilder<SpiderScript>& c);
    void onFrame() override;
};

} // namespace hivebreak
