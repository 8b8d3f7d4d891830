#pragma once
#include <cstdint>

#include "engine/Layers.h"
#include "engine/Vec3.h"

namespace engine {
class SceneObject;
}
namespace hivebreak {
class DimensionWormScript;
}

namespace app {

class BotSight;

// How the bot fights the dimension worm. While the worm is far in the back it keeps running to
// and fro on the floor, so the shots aimed at where it stood go by. Before the worm comes to the
// front it reads which way the beam will start and sweep and picks the ledge on its side that the
// beam will miss: up on the high terrace, level with the worm, it shoots; when the beam lies
// along that terrace it steps down and comes back once the beam has turned away. A tentacle is
// led down to its level and shot. Now and then it turns back into a shot or stays up a moment too
// long, so the fight is won on some runs and lost on others.
class BotWormSkill {
public:
    // `seed` drives its own choices, apart from the bot's, so other missions play as before.
    BotWormSkill(engine::LayerMask ground, std::uint64_t seed) : ground_(ground), state_(seed * 0x9E3779B97F4A7C15ull + 13) {}

    // With the worm in the arena, sets the run (-1, 0, +1), jump and fire for this frame and
    // returns true; otherwise leaves them and returns false.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);

private:
    enum class Ledge { Floor, Low, High };
    // True when the beam, turning from `angle` to `end` (degrees), passes over `at`.
    static bool swept(engine::Vec3 worm, engine::Vec3 at, float angle, float end);
    // Runs toward `x` on `ledge`'s side `side` (-1, +1), jumping up the terraces on the way.
    void goTo(engine::Vec3 me, float x, int& move, bool& jump) const;
    bool wallAhead(engine::Vec3 me, int dir) const;
    // How near the shots in flight come to the character running `m` (-1, 0, +1), px.
    float clearance(const BotSight& sight, engine::Vec3 me, int m) const;
    // The run to and fro under the worm at `wormX`, turned or stopped where a shot would land.
    void dodge(const BotSight& sight, engine::Vec3 me, float wormX, int& move);
    float chance();

    engine::LayerMask ground_;
    std::uint64_t state_;
    int lastState_ = -1;
    int runDir_ = 1;         // the floor run's heading while the worm is in the back
    int side_ = 0;           // the side (-1, +1) of the worm the bot fights from this beam
    float sweepSign_ = 1.0f; // the coming beam's turn
    bool greedy_ = false;    // this beam, it stays on the high terrace whatever comes
};

} // namespace app
