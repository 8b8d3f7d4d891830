#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::anim {
class Animator;
}

namespace hivebreak {

// A hero of the ending: walks to a target x, two units a frame whatever the frame time, and
// stands idle once there. Plays `name` + "_Run" while walking and `name` + "_Idle" otherwise.
class CinematicCharacter : public engine::Component {
public:
    int MoveToPosition = 0;      // x to walk to, units (reference pixels); 640 for the walk-off
    bool moveToPositon = false;  // walks while set; cleared on arrival
    std::string name;            // prefix of the animation states ("Colonel" -> "Colonel_Run")
    engine::anim::Animator* anim = nullptr; // the own animator, found at creation (may be none)

    static void describe(engine::ClassBuilder<CinematicCharacter>& c);
    // Sets the target and starts walking there.
    void walkTo(int x);
    // The character states time the held weapon's bob; a hero of the ending holds none.
    void WeaponUp() {}
    void WeaponDown() {}

    void onCreate() override;
    void onFrame() override;
};

} // namespace hivebreak
