#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Scales its object (a backdrop one unit square) to fill the main camera's view: the view's
// height, and the screen's shape in width (89% of it on screens wider than `maxWidth`).
class CameraAdapter : public engine::Component {
public:
    float maxWidth = 960.0f; // screen pixels

    static void describe(engine::ClassBuilder<CameraAdapter>& c);
    void onStart() override;
    // The local scale for a camera of `orthographicSize` on a screen of that size (pixels).
    static engine::Vec3 fillScale(float orthographicSize, float screenWidth, float screenHeight, float maxWidth);
};

} // namespace hivebreak
