/*
 * Awards achievements for the lifetime kill count. One table pairs each threshold with its store
 * flag and its two platform identifiers. The desktop hands the reached steps to the local records;
 * a phone checks and sets the flags itself before it reports a step.
 */
#include "progress/Achievements.h"

#include "platform/PreferenceStore.h"
#include "progress/LocalRecords.h"
#include "progress/StatsUtil.h"
#include "services/RunningPlatform.h"
#include "services/ServiceIds.h"
#include "services/SocialUtils.h"

namespace hivebreak {

std::string_view Achievements::name(ID id) { return engine::enumName(id); }

const std::string& Achievements::android100() { return ServiceIds::instance().android100; }
const std::string& Achievements::android500() { return ServiceIds::instance().android500; }
const std::string& Achievements::android1000() { return ServiceIds::instance().android1000; }
const std::string& Achievements::android5000() { return ServiceIds::instance().android5000; }

void Achievements::checkIfScoreAchievementWasAchieved() {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    const int kills = StatsUtil::getStat(Statistic::KILLS);
    struct Step {
        int kills;
        const char* flag;
        const std::string& (*android)();
        const char* ios;
    };
    // The Android column holds functions, not strings: those identifiers come from ServiceIds at
    // run time, while the table is a compile-time constant.
    static constexpr Step steps[] = {{100, "100enemies", android100, ios100},
                                     {500, "500enemies", android500, ios500},
                                     {1000, "1000enemies", android1000, ios1000},
                                     {5000, "5000enemies", android5000, ios5000}};
    if (!RunningPlatform::isMobile()) {
        // No flag is needed here, because earn() ignores an identifier that is already earned.
        for (const Step& s : steps)
            if (kills >= s.kills) LocalRecords::instance().earn(s.ios);
        return;
    }
    for (const Step& s : steps) {
        // With 600 kills and only "100enemies" flagged, just the 500 step is reported.
        if (kills < s.kills || store.getInt(s.flag, 0) != 0) continue;
        // Flagged before the report: each is sent once per device, delivered or not.
        store.setInt(s.flag, 1);
        SocialUtils::UnlockAchievement(RunningPlatform::isAndroid() ? s.android() : std::string(s.ios));
    }
}

} // namespace hivebreak
