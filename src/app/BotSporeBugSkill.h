#pragma once
#include <cstdint>

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
}
namespace hivebreak {
class SporeBugScript;
}

namespace app {

class BotSight;

// How the bot fights the spore bug. While it sprays (and until its spores have popped) the bot
// keeps to the end of the arena on its own side, out of the rain; while it flies the bot keeps
// clear of its path and shoots it when it passes level; when it hangs open the bot closes to a
// shooting distance on its level and fires at the core. Now and then it lingers in the rain a
// moment too long, so the fight is won on some runs and lost on others.
class BotSporeBugSkill {
public:
    // `seed` drives its own choices, apart from the bot's, so other missions play as before.
    explicit BotSporeBugSkill(std::uint64_t seed) : state_(seed * 0xA24BAED4963EE407ull + 3) {}

    // With a spore bug in the arena, adjusts this frame's run (-1, 0, +1), jump and fire and
    // returns true; otherwise leaves them and returns false.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);

private:
    static const hivebreak::SporeBugScript* find(const BotSight& sight);
    // True when a spore lies or falls in the way of a step `side` (-1, +1) from `me`.
    static bool sporeAhead(const BotSight& sight, engine::Vec3 me, int side);
    // True when a spore on the bot's level rolls toward it from close by (worth a hop).
    static bool sporeRolling(const BotSight& sight, engine::Vec3 me);
    float chance();

    std::uint64_t state_;
    int lastState_ = -1;
    int lingerFrames_ = 0; // frames the bot stays put when the spray starts
};

} // namespace app
