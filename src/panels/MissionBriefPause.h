#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The pause panel's reminder of the mission's brief.
class MissionBriefPause : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MissionBriefPause>& c);
    void onEnable() override;
};

} // namespace hivebreak
