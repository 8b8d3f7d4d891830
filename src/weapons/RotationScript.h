#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Spins its object by a fixed step every frame.
class RotationScript : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RotationScript>& c);
    void onFrame() override;
};

} // namespace hivebreak
