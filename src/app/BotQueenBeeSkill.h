#pragma once
#include <cstdint>

namespace engine {
class SceneObject;
}
namespace hivebreak {
class QueenBeeScript;
}

namespace app {

class BotSight;

// How the bot fights the queen bee. While she flies it waits under the nearest ledge, out of
// the line of her bombs; as she comes down it steps out onto the open floor between the
// ledges, faces her and shoots while she hangs red, and hops a sting coming at it. How soon it sees a sting changes from sting to
// sting, so the fight is won on some runs and lost on others.
class BotQueenBeeSkill {
public:
    // `seed` drives how quickly the bot notices a sting (never the game's random source).
    explicit BotQueenBeeSkill(std::uint64_t seed) : state_(seed * 0xD1B54A32D192ED03ull + 11) {}

    // Plans this frame's run (-1, 0, +1), jump and fire against a queen bee in `sight`; false
    // (and nothing changed) when there is none.
    bool plan(const BotSight& sight, const engine::SceneObject& player, int& move, bool& jump, bool& fire);

private:
    static const hivebreak::QueenBeeScript* find(const BotSight& sight);
    float chance();

    std::uint64_t state_;
    const engine::SceneObject* lastSting_ = nullptr; // the sting last judged
    float noticeAt_ = 40.0f; // how close that sting comes before the bot hops, px
};

} // namespace app
