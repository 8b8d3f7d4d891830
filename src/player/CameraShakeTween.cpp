/*
 * Shakes a camera by pushing it to alternate sides each late frame while the strength decays.
 * shake() sets the strength that onLateFrame spends. The pushes add to the current position;
 * CameraFollow is what glides a camera back to its centre.
 */
#include "player/CameraShakeTween.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/MathUtil.h"
#include "engine/render/Camera.h"

namespace hivebreak {

HB_COMPONENT(CameraShakeTween);

namespace {
// Below this a kick is under a pixel's worth of motion: the shake is over.
constexpr float kStill = 0.05f;
// The frame the degradation is given for.
constexpr float kReferenceFrame = 1.0f / 30.0f;
} // namespace

void CameraShakeTween::describe(engine::ClassBuilder<CameraShakeTween>& c) {
    c.field("intensity", &CameraShakeTween::intensity).field("degradation", &CameraShakeTween::degradation);
    c.field("direction", &CameraShakeTween::direction);
}

CameraShakeTween* CameraShakeTween::forCamera(engine::render::Camera& camera, float intensity, float degradation,
                                              engine::Vec3 direction) {
    // An existing tween is returned as it is; the arguments apply only to a new one.
    if (auto* tween = camera.getComponent<CameraShakeTween>()) return tween;
    auto* tween = camera.object().addComponent<CameraShakeTween>();
    tween->intensity = intensity;
    tween->degradation = degradation;
    tween->direction = direction;
    return tween;
}

void CameraShakeTween::shake(float newIntensity, float newDegradation, engine::Vec3 newDirection) {
    // A weaker kick can't cut short a stronger shake still running.
    if (newIntensity <= 0.0f || newIntensity < strength) return;
    intensity = newIntensity;
    // Staying below 1 makes the strength shrink, so the shake ends.
    degradation = engine::math::clamp(newDegradation, 0.0f, 0.99f);
    direction = newDirection;
    strength = newIntensity;
}

void CameraShakeTween::onLateFrame() {
    const float dt = engine::Engine::instance().time().deltaTime();
    // With no time passed the decay factor would be 1, moving the camera without weakening the
    // shake.
    if (strength <= 0.0f || dt <= 0.0f) return;
    transform().translate(direction * (strength * side_));
    side_ = -side_;
    // Makes decay independent of frame rate: with degradation 0.5, a 1/60 s frame multiplies by
    // about 0.71, so two of them halve the strength.
    strength *= std::pow(degradation, dt / kReferenceFrame);
    if (strength < kStill) strength = 0.0f;
}

} // namespace hivebreak
