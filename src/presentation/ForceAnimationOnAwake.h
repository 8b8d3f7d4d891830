#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Starts its object's animator on the "MainMenu" state as soon as the object exists.
class ForceAnimationOnAwake : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ForceAnimationOnAwake>& c);
    void onCreate() override;
};

} // namespace hivebreak
