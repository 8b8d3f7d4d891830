#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Erases every stored key; nothing is recreated until the next start.
class ResetSettings : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ResetSettings>& c);
    // Bound to a control.
    void resetAll();
};

} // namespace hivebreak
