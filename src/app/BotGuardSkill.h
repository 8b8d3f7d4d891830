#pragma once
#include "engine/Layers.h"
#include "engine/Vec3.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace app {

class BotSight;

// How the bot guards the ally of a guard mission. It finds the insect closest to the ally (as a
// player sees them: by where they are on the screen; a walker on a floor below the ally cannot
// climb back up), stands a step off the ally on that insect's side, faces it and shoots it when
// it is level with the gun, or at once when it is at the ally's side. With nothing near the ally
// it follows the walkers' plan, on a leash: it never strays far from the ally, nor walks off the
// ally's floor. It does not hop over a walker heading for the ally, since the walker would run
// on into it. Fallen below the ally, it heads out from under it to climb back.
class BotGuardSkill {
public:
    // `ground`: the layers that stop shots (walls and floors).
    explicit BotGuardSkill(engine::LayerMask ground) : ground_(ground) {}

    // Plans this frame's run (-1, 0, +1), jump and fire for the ally in `sight`; false (and
    // nothing changed) when the arena holds no ally.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);

    // After a plan: the ally stands on a floor above the character's, so a jump that lands
    // higher toward `allyAt()` is the way back.
    bool allyAbove() const { return allyAbove_; }
    // After a plan: a walker is at the ally's side, so the character keeps its feet (and its
    // gun level with it) whatever the look ahead would dodge.
    bool holdGround() const { return holdGround_; }
    // Where the ally stood at the last plan, px.
    engine::Vec3 allyAt() const { return allyAt_; }

    // Where to stand, in pixels along x, against a threat at `threatX` of an ally at `allyX`:
    // `kPost` off the ally on the threat's side.
    static float post(float allyX, float threatX);

    static constexpr float kPost = 40.0f;   // the guard's distance from the ally, px
    static constexpr float kAlert = 230.0f; // a threat this close to the ally (|dx| + 2|dy|) is met, px
    static constexpr float kLeash = 64.0f;  // the farthest the guard strays from the ally, px
    static constexpr float kClose = 72.0f;  // a walker this close to the ally (either way) is shot at once, px

private:
    // Floor under the character's next step `move` (-1, +1; 0: right under it) from `me`.
    bool groundAhead(engine::Vec3 me, int move) const;

    engine::LayerMask ground_;
    bool allyAbove_ = false;
    bool holdGround_ = false;
    engine::Vec3 allyAt_;
};

} // namespace app
