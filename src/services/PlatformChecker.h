#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "services/RunningPlatform.h"

namespace hivebreak {

// Keeps its object only on one platform: at its first frame the object is switched off when
// the running platform is another (a store's sign-in button on the other phone, say).
class PlatformChecker : public engine::Component {
public:
    RunningPlatform::OS platform = RunningPlatform::OS::Other; // the platform the object belongs to

    static void describe(engine::ClassBuilder<PlatformChecker>& c);
    void onStart() override;
};

} // namespace hivebreak
