#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace hivebreak {

// Swings its object round a circle about the scene origin, as far out as `headPosition` is
// from the object's own local position, at `speed`.
class CircularAttack : public engine::Component {
public:
    float speed = 5.0f;  // radians per second, counter-clockwise
    float angle = 0.0f;  // radians, where on the circle the object is
    engine::ObjectRef headPosition; // sets the circle's radius; configured

    static void describe(engine::ClassBuilder<CircularAttack>& c);
    void onFrame() override;
};

} // namespace hivebreak
