#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec3.h"

namespace engine::render {
class Camera;
}

namespace hivebreak {

// Kicks the camera back and forth along an axis, each kick weaker than the last. It lives on
// the camera's object (made there by the first ScreenShake that needs it) and moves it after
// the frame steps, so CameraFollow's glide pulls every kick back to the centre.
class CameraShakeTween : public engine::Component {
public:
    float intensity = 1.0f;             // strength of the first kick, units
    float degradation = 0.95f;          // kept per frame of 1/30 s, 0..1
    engine::Vec3 direction{1.0f, 0.0f, 0.0f};
    float strength = 0.0f;              // of the next kick; 0 when still

    static void describe(engine::ClassBuilder<CameraShakeTween>& c);
    // The tween of `camera`'s object, made with the given defaults when it has none.
    static CameraShakeTween* forCamera(engine::render::Camera& camera, float intensity, float degradation,
                                       engine::Vec3 direction);
    // Starts a shake; a weaker one never cuts a stronger one short.
    void shake(float intensity, float degradation, engine::Vec3 direction);
    void onLateFrame() override;

private:
    float side_ = 1.0f;
};

} // namespace hivebreak
