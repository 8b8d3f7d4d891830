#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "progress/Statistic.h"

namespace hivebreak {

// A text element showing one lifetime statistic in decimal, read when it is created and each
// time it is shown again.
class ShowStat : public engine::Component {
public:
    using Statistic = hivebreak::Statistic;
    Statistic statToShow = Statistic::KILLS;

    static void describe(engine::ClassBuilder<ShowStat>& c);
    // Writes the statistic into the text element on this object.
    void setText();

    void onCreate() override { setText(); }
    void onEnable() override { setText(); }
};

} // namespace hivebreak
