#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/FieldTraits.h"

namespace hivebreak {

// The unlockable items and the game-service achievements of kills. The value names of `ID` are
// the items' unlock keys in the preference store.
class Achievements {
public:
    enum class Type { WEAPON = 0, CHARACTER = 1, MODE = 2 };
    enum class ID {
        Machinegun = 0, Minigun = 1, FlameThrower = 2, RocketLauncher = 3, GrenadeLauncher = 4, Laser = 5,
        Magnum = 6, Shotgun = 7, Robot = 8, Alien = 9, Colonel = 10, MayanEndless = 11, DesertEndless = 12,
        CityEndless = 13, SpaceEndless = 14
    };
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

template <> struct engine::EnumTraits<hivebreak::Achievements::Type> {
    using T = hivebreak::Achievements::Type;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"WEAPON", T::WEAPON}, {"CHARACTER", T::CHARACTER}, {"MODE", T::MODE}}};
};

template <> struct engine::EnumTraits<hivebreak::Achievements::ID> {
    using I = hivebreak::Achievements::ID;
    static constexpr std::array<std::pair<std::string_view, I>, 15> values{{
        {"Machinegun", I::Machinegun}, {"Minigun", I::Minigun}, {"FlameThrower", I::FlameThrower},
        {"RocketLauncher", I::RocketLauncher}, {"GrenadeLauncher", I::GrenadeLauncher}, {"Laser", I::Laser},
        {"Magnum", I::Magnum}, {"Shotgun", I::Shotgun}, {"Robot", I::Robot}, {"Alien", I::Alien},
        {"Colonel", I::Colonel}, {"MayanEndless", I::MayanEndless}, {"DesertEndless", I::DesertEndless},
        {"CityEndless", I::CityEndless}, {"SpaceEndless", I::SpaceEndless}}};
};
