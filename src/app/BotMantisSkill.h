#pragma once
#include <cstdint>

#include "engine/Layers.h"

namespace engine {
class SceneObject;
}
namespace hivebreak {
class MantisScript;
}

namespace app {

class BotSight;

// How the bot fights the mantis: it keeps well away while the rings fly (they spread with
// distance, so far off the gaps are wide), turns and shoots while the mantis crouches, and
// runs from the landing of a leap, or under the leap when a wall is at its back. It sometimes
// stays greedy a moment too long, so the fight is won on some runs and lost on others.
class BotMantisSkill {
public:
    // `seed` drives its own choices, apart from the bot's, so other missions play as before.
    BotMantisSkill(engine::LayerMask ground, std::uint64_t seed) : ground_(ground), state_(seed * 0xD1B54A32D192ED03ull + 7) {}

    // With a mantis in the arena, sets the run (-1, 0, +1), jump and fire for this frame and
    // returns true; otherwise leaves them and returns false.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);
    // Drops a jump that would come down on a mantis close by (it stands taller than a jump).
    void vetoJump(const BotSight& sight, const engine::SceneObject& player, bool& jump) const;

private:
    static const hivebreak::MantisScript* find(const BotSight& sight);
    // True when a wall stands within `reach` pixels of `x`, `y` on the side `side` (-1, +1).
    bool wallNear(float x, float y, int side, float reach) const;

    float chance();

    engine::LayerMask ground_;
    std::uint64_t state_;
    int lastState_ = -1;
    bool greedy_ = false; // this leap, stand and shoot instead of running
    int underDir_ = 0;    // running under the leap this way (-1, +1), or 0
};

} // namespace app
