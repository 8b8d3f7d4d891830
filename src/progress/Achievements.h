#pragma once
#include <array>
#include <string>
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

    // Game Center identifiers of the kill achievements; the desktop keeps them under these too.
    static constexpr const char* ios100 = "enemies100";
    static constexpr const char* ios500 = "enemies500";
    static constexpr const char* ios1000 = "enemies1000";
    static constexpr const char* ios5000 = "enemies5000";
    // Google Play Games identifiers of the same, from the game-service ids (Services.json).
    static const std::string& android100();
    static const std::string& android500();
    static const std::string& android1000();
    static const std::string& android5000();

    // The unlock names of the items.
    static constexpr std::string_view machinegun = "Machinegun", minigun = "Minigun", flamethrower = "FlameThrower",
                                      rocketlauncher = "RocketLauncher", grenade = "GrenadeLauncher", laser = "Laser",
                                      magnum = "Magnum", shotgun = "Shotgun", robot = "Robot", alien = "Alien",
                                      colonel = "Colonel", mayanEndless = "MayanEndless",
                                      desertEndless = "DesertEndless", cityEndless = "CityEndless",
                                      spaceEndless = "SpaceEndless";
    // Every unlockable item, in the order the endless runs' weapon spawner walks them.
    static constexpr std::array<std::string_view, 15> achieve{
        machinegun, minigun, flamethrower, rocketlauncher, grenade, laser,        magnum,       shotgun,
        robot,      alien,   colonel,      mayanEndless,   cityEndless, desertEndless, spaceEndless};

    // After a mission's statistics are saved: each kill achievement the lifetime kills have
    // reached and that was never reported is flagged in the store, then reported, in the order
    // 100, 500, 1000, 5000. On the desktop the ones reached are earned in the local records
    // instead, and no flag is stored.
    static void checkIfScoreAchievementWasAchieved();
};

} // namespace hivebreak
