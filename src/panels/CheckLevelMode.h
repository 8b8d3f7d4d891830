#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// On end panel buttons: endless runs offer the menu button, missions the mission-list button.
class CheckLevelMode : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CheckLevelMode>& c);
    void onCreate() override;
};

} // namespace hivebreak
