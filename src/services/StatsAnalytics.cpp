/*
 * Reads four stored statistics at start and passes them straight on as one event.
 */
#include "services/StatsAnalytics.h"

#include "progress/StatsUtil.h"
#include "services/AnalyticsUtil.h"

namespace hivebreak {

HB_COMPONENT(StatsAnalytics);

void StatsAnalytics::describe(engine::ClassBuilder<StatsAnalytics>&) {}

void StatsAnalytics::onStart() {
    // The order must match registerStatsForUser: its parameters are all ints, so swapped arguments
    // would still compile.
    AnalyticsUtil::registerStatsForUser(StatsUtil::getStat(Statistic::DEPLOYMENTS), StatsUtil::getStat(Statistic::DEATHS),
                                        StatsUtil::getStat(Statistic::AMMO), StatsUtil::getStat(Statistic::KILLS));
}

} // namespace hivebreak
