#include "services/AnalyticsUtil.h"

#include <cstdio>

#include "engine/Log.h"

namespace hivebreak {

void AnalyticsUtil::registerLevelFinished(const std::string& name, const std::string& character,
                                          const std::string& status, const std::string& challengeType, float totalTime,
                                          int totalKills) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "TotalTime=%.2f TotalKills=%d", static_cast<double>(totalTime), totalKills);
    engine::Log::message("Analytics LevelResult: LevelName=" + name + " Character=" + character + " Status=" + status +
                         " ChallengeType=" + challengeType + " " + numbers);
}

} // namespace hivebreak
