#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Starts a user-interface element at an opacity other than its art's (a screen that fades in).
class SetInitialAlpha : public engine::Component {
public:
    float initialAlpha = 0.0f; // 0 clear .. 1 opaque

    static void describe(engine::ClassBuilder<SetInitialAlpha>& c);
    void onStart() override;
};

} // namespace hivebreak
