#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/FieldTraits.h"

namespace hivebreak {

// The lifetime statistics a menu can show (StatsUtil keeps them).
enum class Statistic {
    KILLS = 0,       // enemies killed, "enemyKills"
    DEATHS = 1,      // missions failed, "deaths"
    DEPLOYMENTS = 2, // deployments used (failed missions), "usedDeployments"
    AMMO = 3,        // shots fired, "shotsFired"
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::Statistic> {
    using S = hivebreak::Statistic;
    static constexpr std::array<std::pair<std::string_view, S>, 4> values{
        {{"KILLS", S::KILLS}, {"DEATHS", S::DEATHS}, {"DEPLOYMENTS", S::DEPLOYMENTS}, {"AMMO", S::AMMO}}};
};
