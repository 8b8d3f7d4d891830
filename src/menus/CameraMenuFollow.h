#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/anim/Animator.h"

namespace hivebreak {

// The menu camera: jumps (no glide) to a point of the menu's world when a screen asks, after a
// delay, then plays an optional animation. On the camera's object.
class CameraMenuFollow : public engine::Component {
public:
    engine::ObjectRef trackPosition; // the point the camera went to last
    float waitTime = 0.0f;           // seconds between a GoToPosition call and the jump
    engine::ComponentRef<engine::anim::Animator> anim; // played after each jump; none: nothing
    std::string animation;           // the state played on `anim`

    static void describe(engine::ClassBuilder<CameraMenuFollow>& c);
    // Enables `toTrack`'s canvas (if it has one) and, after `waitTime`, moves the camera to its
    // x and y, then FireAnimation(). Does nothing for nullptr.
    void GoToPosition(engine::SceneObject* toTrack);
    // GoToPosition for a scene object by name or path (buttons bind this one).
    void GoToNamed(const std::string& nameOrPath);
    void SetDelay(float time) { waitTime = time; }
    void SetAnimator(engine::anim::Animator* an) { anim = an; }
    void SetAnimation(const std::string& an) { animation = an; }
    // Plays `animation` on `anim` if both are set.
    void FireAnimation();

private:
    engine::Sequence Follow(engine::ObjectRef toTrack);
};

} // namespace hivebreak
