#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vec2.h"
#include "platform/CharacterMover2D.h"

namespace hivebreak {

// What both flying insects share: no gravity, an eased speed on each axis, and bounces off
// floors, ceilings and walls. `direction.x` +1 heads left (the art faces left), -1 right;
// `direction.y` -1 climbs, +1 sinks.
class FlyerScript : public engine::Component {
public:
    float runSpeed = 60.0f; // top speed on each axis, world units/s
    engine::Vec2 direction{1.0f, -1.0f};
    engine::ComponentRef<platform::CharacterMover2D> controller;

    static void describe(engine::ClassBuilder<FlyerScript>& c);
    // Takes the mover and a random side to head for, climbing; a pooled copy keeps its heading.
    void onCreate() override;

    // Faces `direction.x`.
    void faceHeading();

protected:
    // Eases each axis from the mover's speed toward `target` (world units/s) by the frame time,
    // then moves for this frame.
    void flyToward(engine::Vec2 target);
    // Flips the vertical heading against a ceiling while climbing or on a floor while sinking,
    // and the horizontal one against the wall it heads into (facing the new way).
    void bounce();
    float deltaTime() const;
};

} // namespace hivebreak
