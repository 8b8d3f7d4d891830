/*
 * Passes this component's shake values to the main camera's tween. The camera and tween are looked
 * up at creation and again before each shake, so a change of camera in between is picked up.
 */
#include "player/ScreenShake.h"

#include "access/Accessibility.h"
#include "engine/render/Camera.h"
#include "player/CameraShakeTween.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(ScreenShake);

void ScreenShake::describe(engine::ClassBuilder<ScreenShake>& c) {
    c.field("intensity", &ScreenShake::intensity).field("degradation", &ScreenShake::degradation);
    c.field("direction", &ScreenShake::direction).method("setCameraShake", &ScreenShake::setCameraShake);
}

void ScreenShake::findCamera() {
    // The camera (and its tween) can change with the scene; a pooled weapon outlives neither.
    engine::render::Camera* camera = engine::render::Camera::main();
    // Without a camera both pointers end up null, and the next shake tries again.
    if (camera == mainCamera && shakeTween) return;
    mainCamera = camera;
    shakeTween = camera ? CameraShakeTween::forCamera(*camera, 1.0f, 0.95f, {1.0f, 0.0f, 0.0f}) : nullptr;
}

void ScreenShake::onCreate() { findCamera(); }

void ScreenShake::setCameraShake() {
    // The preference must be exactly 1, and the accessibility option can still veto it.
    if (Settings::getScreenshakePref() != 1 || access::Accessibility::noShake()) return;
    findCamera();
    if (shakeTween) shakeTween->shake(intensity, degradation, {direction.x, direction.y, 0.0f});
}

} // namespace hivebreak
