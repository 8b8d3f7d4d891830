#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Makes its own control the menu's first selected one when a gamepad is there.
class EMSelected : public engine::Component {
public:
    static void describe(engine::ClassBuilder<EMSelected>& c);
    void onEnable() override;
};

} // namespace hivebreak
