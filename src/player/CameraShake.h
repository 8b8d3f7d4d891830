#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace hivebreak {

// A second camera shake that spends its whole strength in one frame. Nothing drives it.
class CameraShake : public engine::Component {
public:
    float currentIntensity = 0.0f;
    float currentDegradation = 0.0f;
    float quakeAmt = 0.0f;
    engine::Vec3 currentCameraPosition{};
    engine::Vec2 direction{};
    int randomDir = 1;

    static void describe(engine::ClassBuilder<CameraShake>& c);
    void onFrame() override;
    void SetShakeValues(float inte, float deg, engine::Vec2 dir);
};

} // namespace hivebreak
