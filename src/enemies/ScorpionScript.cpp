#include "enemies/ScorpionScript.h"

#include <cmath>

namespace hivebreak {

HB_COMPONENT(ScorpionScript);

namespace {
// A charge is this many times the walking speed.
constexpr float kChargeFactor = 8.0f;
} // namespace

void ScorpionScript::describe(engine::ClassBuilder<ScorpionScript>& c) { c.inherit<HunterWalker>(); }

void ScorpionScript::onFrame() {
    engine::SceneObject* target = player.get();
    if (target) {
        const engine::Vec3 at = transform().position();
        const engine::Vec3 p = target->transform().position();
        // How far ahead of its head the player is; negative means behind.
        const float ahead = direction > 0.0f ? at.x - p.x : p.x - at.x;
        if (ahead >= 0.0f && ahead <= rangeDistance.x && std::abs(p.y - at.y) <= rangeDistance.y) {
            hopToward(p.x < at.x ? -1.0f : 1.0f, runSpeed * kChargeFactor);
            playAnimation("ScorpionAttack");
            return;
        }
    }
    patrolMove(deltaTime());
    playAnimation("ScorpionWalk");
}

void ScorpionScript::onLateFrame() { wallTurn(); }

} // namespace hivebreak
