/*
 * Moves a character along x frame by frame and picks its animation to match. walkTo, or a caller
 * that sets moveToPositon itself, starts the walk; onFrame carries it out and clears the flag on
 * arrival.
 */
#include "flow/CinematicCharacter.h"

#include <cmath>

#include "engine/MathUtil.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace hivebreak {

HB_COMPONENT(CinematicCharacter);

namespace {
// A fixed stride per frame, so every run of the ending walks the same.
constexpr float kStepPerFrame = 2.0f;
} // namespace

void CinematicCharacter::describe(engine::ClassBuilder<CinematicCharacter>& c) {
    c.field("MoveToPosition", &CinematicCharacter::MoveToPosition)
        .field("moveToPositon", &CinematicCharacter::moveToPositon)
        .field("name", &CinematicCharacter::name);
    c.method("walkTo", &CinematicCharacter::walkTo)
        .method("WeaponUp", &CinematicCharacter::WeaponUp)
        .method("WeaponDown", &CinematicCharacter::WeaponDown);
}

void CinematicCharacter::walkTo(int x) {
    MoveToPosition = x;
    moveToPositon = true;
}

void CinematicCharacter::onCreate() { anim = object().getComponent<engine::anim::Animator>(); }

void CinematicCharacter::onFrame() {
    if (moveToPositon) {
        const engine::Vec3 p = transform().position();
        const float x = engine::math::moveTowards(p.x, static_cast<float>(MoveToPosition), kStepPerFrame);
        transform().setPosition({x, p.y, 0.0f});
        // floor also accepts a stop just right of the target: from 642.5 towards 640 the next x is
        // 640.5, which counts as arrived. The run state still plays in this frame; idle follows in
        // the next.
        if (static_cast<int>(std::floor(x)) == MoveToPosition) moveToPositon = false;
        if (anim) anim->play(name + "_Run");
        return;
    }
    if (anim) anim->play(name + "_Idle");
}

} // namespace hivebreak
