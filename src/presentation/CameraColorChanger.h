#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rgba.h"

namespace hivebreak {

// Gives the main camera the background colour of this scene.
class CameraColorChanger : public engine::Component {
public:
    engine::Rgba color = engine::Rgba::black();

    static void describe(engine::ClassBuilder<CameraColorChanger>& c);
    void onStart() override;
};

} // namespace hivebreak
