#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// A tentacle of the dimension worm. It waits inside the worm until the worm sends it out, then
// leaves it and creeps after the player, its chain of segments trailing behind.
class DWormTentacleLogicScript : public engine::Component {
public:
    engine::ObjectRef player;      // found on the first chase step
    bool shouldUpdate = false;     // set when sent out: it chases every frame while set
    float speed = 40.0f;           // chase speed, pixels per second

    static void describe(engine::ClassBuilder<DWormTentacleLogicScript>& c);
    void onCreate() override;
    void onFrame() override;

    // One chase step; the first one leaves the worm and wakes the tentacle's animation.
    void TrackPlayerLogic();
    // Blows up the tentacle's chain, if it has one.
    void DoDestroy();
};

} // namespace hivebreak
