#pragma once
#include <cstdint>

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
}

namespace app {

class BotSight;

// How the bot fights the beetle boss. Its shell turns every shot while it walks or charges,
// so the bot baits a charge from the floor near a wall and hops up onto the ledge or a
// platform as the beetle comes, then shoots while the beetle lies dazed or throws. Bombs of a
// volley fly behind the beetle: the bot keeps to the side it faces then, or well away.
class BotBeetleSkill {
public:
    // `seed` drives how quickly the bot notices a bomb coming (never the game's random source).
    explicit BotBeetleSkill(std::uint64_t seed) : state_(seed * 0xD1B54A32D192ED03ull + 7) {}


    // Plans this frame's run (-1, 0, +1), jump and fire against a beetle in `sight`; false
    // (and nothing changed) when there is none.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);

private:
    // Steps away from a bomb falling close by, once it has been noticed; true when it did.
    bool dodge(const BotSight& sight, engine::Vec3 me, int& move, bool& jump, bool& fire);
    float chance();

    std::uint64_t state_;
    int noticeIn_ = -1;    // frames until a bomb close by is noticed; -1 while none is
    float jumpAt_ = -1.0f; // how close a charge comes before the bot hops clear, px; -1 unset
};

} // namespace app
