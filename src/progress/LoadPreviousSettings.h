#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// At creation: asks for 30 frames per second without vertical sync and creates the missing
// option defaults. The first scene carries one.
class LoadPreviousSettings : public engine::Component {
public:
    static void describe(engine::ClassBuilder<LoadPreviousSettings>&) {}
    void onCreate() override;
};

} // namespace hivebreak
