/*
 * Chooses each frame between hopping at the player and patrolling, by whether both the horizontal
 * and the vertical distance lie within rangeDistance; the wall check follows either choice.
 */
#include "enemies/SpiderScript.h"

#include <cmath>

namespace hivebreak {

HB_COMPONENT(SpiderScript);

void SpiderScript::describe(engine::ClassBuilder<SpiderScript>& c) { c.inherit<HunterWalker>(); }

void SpiderScript::onFrame() {
    engine::SceneObject* target = player.get();
    const engine::Vec3 at = transform().position();
    bool inRange = false;
    engine::Vec3 p;
    if (target) {
        p = target->transform().position();
        inRange = std::abs(p.x - at.x) <= rangeDistance.x && std::abs(p.y - at.y) <= rangeDistance.y;
    }
    if (inRange) {
        const bool playerLeft = p.x < at.x;
        // Facing and motion have opposite signs: a player on the left gives face(1) and a hop
        // toward -1.
        face(playerLeft ? 1.0f : -1.0f);
        hopToward(playerLeft ? -1.0f : 1.0f, runSpeed);
        playAnimation("SpiderJump");
    } else {
        patrolMove(deltaTime());
        playAnimation("Spider");
    }
    wallTurn();
}

} // namespace hivebreak
