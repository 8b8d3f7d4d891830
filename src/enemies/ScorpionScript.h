#pragma once
#include "enemies/HunterWalker.h"

namespace hivebreak {

// The scorpion: patrols, and charges when the player stands in front of it. It never turns
// to face a player behind it; only a wall turns it.
class ScorpionScript : public HunterWalker {
public:
    static void describe(engine::ClassBuilder<ScorpionScript>& c);
    void onFrame() override;
    void onLateFrame() override;
};

} // namespace hivebreak
