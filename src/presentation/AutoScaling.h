#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Sets the main camera up for the screen it finds: a solid clear, depth 100, the whole screen,
// and an orthographic size of a third of the longer side. `width` and `height` keep the
// screen's shape (1 and the shorter side over the longer).
class AutoScaling : public engine::Component {
public:
    float baseRes = 640.0f; // the reference side the display scale is measured against, pixels
    float width = 0.0f;
    float height = 0.0f;

    static void describe(engine::ClassBuilder<AutoScaling>& c);
    void onStart() override;
};

} // namespace hivebreak
