/*
 * Packs the caller's values into named parameters and hands them at once to the analytics service
 * as one custom event per call. Nothing is kept between calls, and nothing comes back to the
 * caller.
 */
#include "services/AnalyticsUtil.h"

#include "platform/AnalyticsService.h"

namespace hivebreak {

void AnalyticsUtil::registerLevelFinished(const std::string& name, const std::string& character,
                                          const std::string& status, const std::string& challengeType, float totalTime,
                                          int totalKills) {
    platform::AnalyticsService::instance().customEvent(
        "LevelResult", {{"LevelName", name},
                        {"Character", character},
                        {"Status", status},
                        {"ChallengeType", challengeType},
                        {"TotalTime", totalTime},
                        {"TotalKills", static_cast<float>(totalKills)}});
}

// The keys here are spelled with spaces, unlike those of "LevelResult", and the counts stay ints.
// The service gets these spellings as they stand, so renaming one changes the parameter that is
// sent.
void AnalyticsUtil::registerStatsForUser(int deploymentsUsed, int deaths, int shotsFired, int enemiesDefeated) {
    platform::AnalyticsService::instance().customEvent("Stats", {{"Deployments Used", deploymentsUsed},
                                                                 {"Deaths", deaths},
                                                                 {"Shots Fired", shotsFired},
                                                                 {"Enemies defeated", enemiesDefeated}});
}

} // namespace hivebreak
