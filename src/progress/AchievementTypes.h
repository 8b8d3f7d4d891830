#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/FieldTraits.h"

namespace hivebreak {

// The kinds of unlockable item and the items themselves, as level data names them; kept apart
// from `Achievements` so that the mission manager's readers need only the names.
// `Achievements::Type` and `Achievements::ID` are these.
enum class AchievementType { WEAPON = 0, CHARACTER = 1, MODE = 2 };
// The value names are the items' unlock keys in the preference store.
enum class AchievementID {
    Machinegun = 0, Minigun = 1, FlameThrower = 2, RocketLauncher = 3, GrenadeLauncher = 4, Laser = 5,
    Magnum = 6, Shotgun = 7, Robot = 8, Alien = 9, Colonel = 10, MayanEndless = 11, DesertEndless = 12,
    CityEndless = 13, SpaceEndless = 14
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::AchievementType> {
    using T = hivebreak::AchievementType;
    static constexpr std::array<std::pair<std::string_view, T>, 3> values{
        {{"WEAPON", T::WEAPON}, {"CHARACTER", T::CHARACTER}, {"MODE", T::MODE}}};
};

template <> struct engine::EnumTraits<hivebreak::AchievementID> {
    using I = hivebreak::AchievementID;
    static constexpr std::array<std::pair<std::string_view, I>, 15> values{{
        {"Machinegun", I::Machinegun}, {"Minigun", I::Minigun}, {"FlameThrower", I::FlameThrower},
        {"RocketLauncher", I::RocketLauncher}, {"GrenadeLauncher", I::GrenadeLauncher}, {"Laser", I::Laser},
        {"Magnum", I::Magnum}, {"Shotgun", I::Shotgun}, {"Robot", I::Robot}, {"Alien", I::Alien},
        {"Colonel", I::Colonel}, {"MayanEndless", I::MayanEndless}, {"DesertEndless", I::DesertEndless},
        {"CityEndless", I::CityEndless}, {"SpaceEndless", I::SpaceEndless}}};
};
