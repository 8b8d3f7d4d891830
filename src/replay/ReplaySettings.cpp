/*
 * Carries the settings that change play between the preference store and a ReplayFile. capture()
 * and apply() are the two directions; problem() is the check to make first, as apply() silently
 * passes over weapon names it does not know.
 */
#include "replay/ReplaySettings.h"

#include <algorithm>

#include "access/Accessibility.h"
#include "engine/Quoting.h"
#include "platform/PreferenceStore.h"
#include "progress/Achievements.h"
#include "progress/Settings.h"
#include "weapons/WeaponSpawner.h"

namespace replay {
namespace {

using hivebreak::Achievements;

bool isWeaponUnlock(const std::string& name) {
    for (const auto& [item, id] : engine::EnumTraits<Achievements::ID>::values)
        if (item == name) return hivebreak::WeaponSpawner::weaponOfUnlock(id).has_value();
    return false;
}

} // namespace

void ReplaySettings::capture(ReplayFile& replay, bool practice) {
    replay.character = platform::PreferenceStore::instance().getString("Character", "Lillith");
    replay.weapons.clear();
    // The names are stored in the order of the achievements' enum, whatever order they were
    // unlocked in.
    for (const auto& [item, id] : engine::EnumTraits<Achievements::ID>::values)
        if (hivebreak::WeaponSpawner::weaponOfUnlock(id) && hivebreak::Settings::getWeaponStatus(std::string(item)) == 1)
            replay.weapons.emplace_back(item);
    replay.moonwalk = hivebreak::Settings::getMoonwalkPref() == 1;
    // A pace of 0.8 is kept as Slow and 1.0 as FullSpeed; the pace itself is not stored.
    replay.practice = practice ? (hivebreak::access::Accessibility::practicePace() < 1.0f ? ReplayFile::Practice::Slow
                                                                                   : ReplayFile::Practice::FullSpeed)
                               : ReplayFile::Practice::None;
}

void ReplaySettings::apply(const ReplayFile& replay) {
    platform::PreferenceStore::instance().setString("Character", replay.character);
    // Weapons are only added: one already unlocked in the store stays unlocked for the playback.
    for (const std::string& w : replay.weapons)
        if (isWeaponUnlock(w)) hivebreak::Settings::saveUnlockedWeapon(w);
    hivebreak::Settings::setMoonwalkPref(replay.moonwalk ? 1 : 0);
    // None and FullSpeed both turn slowing off; whether the run is a practice is not set here.
    hivebreak::access::Accessibility::set(hivebreak::access::Accessibility::Setting::SlowPractice, replay.practice == ReplayFile::Practice::Slow);
}

std::string ReplaySettings::problem(const ReplayFile& replay) {
    for (const std::string& w : replay.weapons)
        if (!isWeaponUnlock(w)) return "it names a weapon this game does not have: " + engine::quote(w);
    return {};
}

} // namespace replay
