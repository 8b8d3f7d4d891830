#pragma once
#include "progress/Statistic.h"

namespace hivebreak {

// Lifetime statistics in the preference store. A static class. The additions do not save: the
// next save of anything (every option write saves) or the save at exit writes them.
class StatsUtil {
public:
    StatsUtil() = delete;

    static constexpr const char* shotsFired = "shotsFired";
    static constexpr const char* deaths = "deaths";
    static constexpr const char* enemyKills = "enemyKills";
    static constexpr const char* usedDeployments = "usedDeployments";

    static void addShotsFired(int numberOfShots);
    static void addDeath();
    static void addEnemyKills(int numberOfKills);
    static void addUsedDeployment();
    // The stored value of the statistic (0 when missing); 0 and a warning for a value that is
    // none of the four.
    static int getStat(Statistic stat);
};

} // namespace hivebreak
