#pragma once
#include <vector>

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace app {

// How the bot fights insects that fly: it turns and shoots one that comes level with the gun,
// jumps to meet one just overhead with the gun firing, and steps out from under one diving
// close. It knows a flyer by its look (its name), as a player would.
class BotFlyerSkill {
public:
    // Adjusts this frame's plan for the flyer closest to `me` among `enemies`; leaves the plan
    // alone when none is near. `facingRight`: the character's facing; `ammoCounts`: every
    // round counts, so it fires only at a flyer level with the gun and in front.
    void adjust(engine::Vec3 me, bool facingRight, bool ammoCounts, const std::vector<engine::SceneObject*>& enemies,
                int& move, bool& jump, bool& fire) const;

    // True for the flying kinds.
    static bool isFlyer(const engine::SceneObject& o);
};

} // namespace app
