#pragma once
#include <string>

namespace hivebreak {

// The analytics events the game sends. A static class; no analytics service is linked, so each
// event is written to the log as one line with its parameters.
class AnalyticsUtil {
public:
    AnalyticsUtil() = delete;

    // "LevelResult": the mission's name, the character, "played"/"cleared", the mode, its time
    // and its kills.
    static void registerLevelFinished(const std::string& name, const std::string& character, const std::string& status,
                                      const std::string& challengeType, float totalTime, int totalKills);
};

} // namespace hivebreak
