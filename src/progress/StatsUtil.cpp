#include "progress/StatsUtil.h"

#include "platform/PreferenceStore.h"

namespace hivebreak {

namespace {
void add(const char* key, int n) {
    platform::PreferenceStore& s = platform::PreferenceStore::instance();
    s.setInt(key, s.getInt(key, 0) + n);
}
} // namespace

void StatsUtil::addShotsFired(int numberOfShots) { add(shotsFired, numberOfShots); }
void StatsUtil::addDeath() { add(deaths, 1); }
void StatsUtil::addEnemyKills(int numberOfKills) { add(enemyKills, numberOfKills); }
void StatsUtil::addUsedDeployment() { add(usedDeployments, 1); }

} // namespace hivebreak
