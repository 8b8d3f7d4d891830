#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine::render {
class Camera;
}

namespace hivebreak {

class CameraShakeTween;

// Shakes the main camera with this component's own values, unless screen shake is off.
class ScreenShake : public engine::Component {
public:
    float intensity = 1.0f;    // the first kick, world units (pixels): 1-2 a shot, 4-8 a blast
    float degradation = 0.95f; // strength kept from one kick to the next (per 1/30 s), 0..0.99
    engine::Vec2 direction{1.0f, 0.0f}; // axis of the shake
    engine::render::Camera* mainCamera = nullptr;
    CameraShakeTween* shakeTween = nullptr;

    static void describe(engine::ClassBuilder<ScreenShake>& c);
    void onCreate() override;
    // One shake with (intensity, degradation, direction); nothing when the option is off.
    void setCameraShake();

private:
    void findCamera();
};

} // namespace hivebreak
