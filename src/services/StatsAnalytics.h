#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Sends the lifetime statistics as the "Stats" analytics event at its first frame.
class StatsAnalytics : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StatsAnalytics>& c);
    void onStart() override;
};

} // namespace hivebreak
