#pragma once
#include <vector>

#include "engine/Layers.h"
#include "engine/Vec3.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace app {

// How the bot fights insects that fly: it waits for one to come down to its level, turning to
// face it, shoots it there, and steps out from under one diving close. (Jumping to meet them
// ran it into the walkers below more often than it paid.) It knows a flyer by its look (its
// name), as a player would, and leaves its feet to the walkers' plan while a walker is close.
class BotFlyerSkill {
public:
    // `ground`: the layers that stop shots (walls and floors).
    explicit BotFlyerSkill(engine::LayerMask ground) : ground_(ground) {}

    // Adjusts this frame's plan for the flyer closest to `me` among `enemies`; leaves the plan
    // alone when none is near. `facingRight`: the character's facing; `ammoCounts`: every
    // round counts, so it fires only at a flyer level with the gun, in front, near and in clear view.
    void adjust(engine::Vec3 me, bool facingRight, bool ammoCounts, const std::vector<engine::SceneObject*>& enemies,
                int& move, bool& jump, bool& fire) const;

    // True for the flying kinds.
    static bool isFlyer(const engine::SceneObject& o);

private:
    engine::LayerMask ground_;
};

} // namespace app
