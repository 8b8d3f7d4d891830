/*
 * Plays a fixed animator state once at creation; an object without an Animator is left alone.
 */
#include "presentation/ForceAnimationOnAwake.h"

#include "engine/anim/Animator.h"

namespace hivebreak {

HB_COMPONENT(ForceAnimationOnAwake);

void ForceAnimationOnAwake::describe(engine::ClassBuilder<ForceAnimationOnAwake>&) {}

void ForceAnimationOnAwake::onCreate() {
    if (auto* animator = getComponent<engine::anim::Animator>()) animator->play("MainMenu");
}

} // namespace hivebreak
