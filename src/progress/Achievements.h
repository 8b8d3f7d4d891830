#pragma once
#include <string_view>

#include "progress/AchievementTypes.h"

namespace hivebreak {

// The unlockable items and the game-service achievements of kills.
class Achievements {
public:
    using Type = AchievementType;
    using ID = AchievementID;
    // The unlock key of an item ("FlameThrower", "Robot", "MayanEndless").
    static std::string_view name(ID id);

    // Game Center identifiers of the kill achievements; the Google Play ones come with the
    // Android build's registration.
    static constexpr const char* ios100 = "enemies100";
    static constexpr const char* ios500 = "enemies500";
    static constexpr const char* ios1000 = "enemies1000";
    static constexpr const char* ios5000 = "enemies5000";
    static constexpr const char* android100 = "CgkI_hivebreak_100";
    static constexpr const char* android500 = "CgkI_hivebreak_500";
    static constexpr const char* android1000 = "CgkI_hivebreak_1000";
    static constexpr const char* android5000 = "CgkI_hivebreak_5000";

    // After a mission's statistics are saved: each kill achievement the lifetime kills have
    // reached and that was never reported is flagged in the store, then reported. Systems
    // without game services only read the kills.
    static void checkIfScoreAchievementWasAchieved();
};

} // namespace hivebreak
