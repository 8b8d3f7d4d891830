#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// A leftover of the menus' deployments counter: it has no fields and does nothing, so scene
// data naming it still loads.
class SetDeployments : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SetDeployments>& c);
    // Does nothing.
    void ChangeDeploymentsText() {}
};

} // namespace hivebreak
