/*
 * Moves the menu camera to a scene object after a wait. A binding's call goes through GoToNamed to
 * GoToPosition, which enables the target's canvas at once and starts Follow; Follow waits, places
 * the camera and calls FireAnimation. The delay and the animation name are read while Follow runs,
 * so setting them also affects a wait already under way.
 */
#include "menus/CameraMenuFollow.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace hivebreak {

HB_COMPONENT(CameraMenuFollow);

void CameraMenuFollow::describe(engine::ClassBuilder<CameraMenuFollow>& c) {
    c.field("trackPosition", &CameraMenuFollow::trackPosition)
        .field("anim", &CameraMenuFollow::anim)
        .field("animation", &CameraMenuFollow::animation);
    // The bound name GoToPosition leads to GoToNamed, which takes a string; the version taking an
    // object isn't bound.
    c.method("GoToPosition", &CameraMenuFollow::GoToNamed)
        .method("SetDelay", &CameraMenuFollow::SetDelay)
        .method("SetAnimation", &CameraMenuFollow::SetAnimation)
        .method("FireAnimation", &CameraMenuFollow::FireAnimation);
}

void CameraMenuFollow::GoToNamed(const std::string& nameOrPath) {
    engine::SceneObject* point = engine::Engine::instance().find(nameOrPath);
    if (!point) {
        engine::Log::error("CameraMenuFollow: no point " + engine::quote(nameOrPath) + " to go to");
        return;
    }
    GoToPosition(point);
}

void CameraMenuFollow::GoToPosition(engine::SceneObject* toTrack) {
    if (!toTrack) return;
    if (auto* canvas = toTrack->getComponent<engine::ui::Canvas>()) canvas->setEnabled(true);
    startSequence(Follow(toTrack));
}

engine::Sequence CameraMenuFollow::Follow(engine::ObjectRef toTrack) {
    // Elapsed time 0 still counts as within the wait: the jump is never in the calling frame.
    float elapsed = 0.0f;
    // With a waitTime of 0.5 and frames of 0.2 s, the jump comes after three frames, at 0.6.
    while (elapsed <= waitTime) {
        co_await engine::nextFrame();
        elapsed += engine::Engine::instance().time().deltaTime();
    }
    // Resolved only after the wait, as the target may be gone by then; in that case the camera
    // stays and no animation plays.
    engine::SceneObject* point = toTrack.get();
    if (!point) co_return;
    trackPosition = point;
    const engine::Vec3 to = point->transform().position();
    // The camera keeps its own depth: it looks at the menu's world from in front of it.
    transform().setPosition({to.x, to.y, transform().position().z});
    FireAnimation();
}

void CameraMenuFollow::FireAnimation() {
    if (anim && !animation.empty()) anim->play(animation);
}

} // namespace hivebreak
