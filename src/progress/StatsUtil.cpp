/*
 * Keeps running totals in the preference store, one int under each key, with no copy held here.
 */
#include "progress/StatsUtil.h"

#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace hivebreak {

namespace {
// A missing key counts as 0, so the first addition creates it: 3 added to nothing stores 3.
void add(const char* key, int n) {
    platform::PreferenceStore& s = platform::PreferenceStore::instance();
    s.setInt(key, s.getInt(key, 0) + n);
}
} // namespace

void StatsUtil::addShotsFired(int numberOfShots) { add(shotsFired, numberOfShots); }
void StatsUtil::addDeath() { add(deaths, 1); }
void StatsUtil::addEnemyKills(int numberOfKills) { add(enemyKills, numberOfKills); }
void StatsUtil::addUsedDeployment() { add(usedDeployments, 1); }

int StatsUtil::getStat(Statistic stat) {
    // Stays null for a number outside the enum, which the check below tells apart from a stored 0.
    const char* key = nullptr;
    switch (stat) {
    case Statistic::KILLS: key = enemyKills; break;
    case Statistic::DEATHS: key = deaths; break;
    case Statistic::DEPLOYMENTS: key = usedDeployments; break;
    case Statistic::AMMO: key = shotsFired; break;
    }
    if (!key) {
        engine::Log::warning("There is no such a stat");
        return 0;
    }
    return platform::PreferenceStore::instance().getInt(key, 0);
}

} // namespace hivebreak
