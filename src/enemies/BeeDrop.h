#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Marks the queen bee's bomb: the drop template carries it beside its BeeGrenadeScript.
class BeeDrop : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BeeDrop>& c);
};

} // namespace hivebreak
