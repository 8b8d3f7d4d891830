#pragma once
#include <string>

namespace hivebreak {

// The analytics events the game sends, as custom events of platform::AnalyticsService (the
// log on the desktop). A static class.
class AnalyticsUtil {
public:
    AnalyticsUtil() = delete;

    // "LevelResult": the mission's name, the character, "played"/"cleared", the mode, its time
    // (seconds) and its kills, the last two as floats.
    static void registerLevelFinished(const std::string& name, const std::string& character, const std::string& status,
                                      const std::string& challengeType, float totalTime, int totalKills);
    // "Stats": the lifetime deployments used, deaths, shots fired and kills.
    static void registerStatsForUser(int deploymentsUsed, int deaths, int shotsFired, int enemiesDefeated);
};

} // namespace hivebreak
