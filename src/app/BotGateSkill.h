#pragma once
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
}
namespace hivebreak {
class ChallengeManager;
}

namespace app {

class BotSight;

// How the bot keeps enemies off the teleporters when every passage counts against the mission.
// It watches the gates drawn in the arena and the walkers' steps from frame to frame, picks the
// gate a walker will reach soonest (keeping to the gate it guards unless another's walker comes
// clearly sooner) and meets that walker on its side of the gate: between the two or behind the
// walker, near enough for the short guns, facing it and shooting; down off a shelf first. Close
// fights it leaves to the walkers' plan (backing away and jumping keep the character alive).
class BotGateSkill {
public:
    // In a PortalTouch mission with a walker heading for a gate, sets this frame's run (-1, 0,
    // +1) and fire and returns true (standing guard: no wandering off); otherwise leaves them
    // and returns false. `facingRight`: the character's facing.
    bool plan(const BotSight& sight, const hivebreak::ChallengeManager& manager, engine::Vec3 me, bool facingRight,
              int& move, bool& fire);

private:
    struct Threat {
        engine::Vec3 gate;
        engine::Vec3 enemy;
        float frames; // until it reaches the gate at its present pace
    };
    // Gates are fixed: gathered again only when the arena changes.
    void findGates(const engine::SceneObject& map);
    // The walker that reaches a gate first, from this frame's and the last frame's positions;
    // the gate already guarded unless another's walker comes clearly sooner.
    bool worstThreat(const BotSight& sight, Threat& out);

    const engine::SceneObject* gatesOf_ = nullptr;
    std::vector<engine::Vec3> gates_;
    static constexpr std::size_t kNoGate = std::numeric_limits<std::size_t>::max();
    std::size_t guarded_ = kNoGate; // the gate guarded last frame
    std::unordered_map<const engine::SceneObject*, float> lastX_; // each walker's x a frame ago
};

} // namespace app
