/*
 * Maps options, endless high scores and unlocks to integer keys in the preference store. The
 * setters go through setAndSave(), which writes to the store and saves at once, without checking
 * the value. An option key that is missing reads as 0, so LoadSettings() has to run before the
 * getters can report the defaults of 1.
 */
#include "progress/Settings.h"

#include "platform/PreferenceStore.h"

namespace hivebreak {

namespace {

platform::PreferenceStore& store() { return platform::PreferenceStore::instance(); }

void setAndSave(const char* key, int value) {
    store().setInt(key, value);
    store().save();
}

int get(const char* key) { return store().getInt(key, 0); }

} // namespace

void Settings::LoadSettings() {
    // Only missing keys are filled, so an option stored as 0 stays off at the next start.
    for (const char* key : {shake, music, SFX, moonwalk, EP, SL})
        if (!store().hasKey(key)) setAndSave(key, 1);
    // These three are only set here; the save() at the end writes them together. The 1 under each
    // character's name is what getCharStatus() returns for it.
    if (!store().hasKey("Character")) store().setString("Character", "Lillith");
    if (!store().hasKey("Lillith")) store().setInt("Lillith", 1);
    if (!store().hasKey("Commando")) store().setInt("Commando", 1);
    store().save();
}

void Settings::setScreenshakePref(int value) { setAndSave(shake, value); }
void Settings::setMusicPref(int value) { setAndSave(music, value); }
void Settings::setSoundFXPref(int value) { setAndSave(SFX, value); }
void Settings::setMoonwalkPref(int value) { setAndSave(moonwalk, value); }
void Settings::setEveryPlayPref(int value) { setAndSave(EP, value); }
void Settings::setScanLines(int value) { setAndSave(SL, value); }

int Settings::getScreenshakePref() { return get(shake); }
int Settings::getMusicPref() { return get(music); }
int Settings::getSoundFXPref() { return get(SFX); }
int Settings::getMoonwalkPref() { return get(moonwalk); }
int Settings::getEveryPlayPref() { return get(EP); }
int Settings::getScanLinesPref() { return get(SL); }

// The score replaces the stored one even when it is lower, so a caller that wants to keep the best
// must compare with the getter first.
void Settings::setHSMayanEndless(int score) { setAndSave("MayanEndlessHS", score); }
void Settings::setHSDesertEndless(int score) { setAndSave("DesertEndlessHS", score); }
void Settings::setHSCityEndless(int score) { setAndSave("CityEndlessHS", score); }
void Settings::setHSSpaceEndless(int score) { setAndSave("SpaceEndlessHS", score); }

// With no stored score these fall back to a value for each world, such as MayanHS, and not to the
// 0 that get() uses.
int Settings::getHSMayanEndless() { return store().getInt("MayanEndlessHS", MayanHS); }
int Settings::getHSDesertEndless() { return store().getInt("DesertEndlessHS", DesertHS); }
int Settings::getHSCityEndless() { return store().getInt("CityEndlessHS", CityHS); }
int Settings::getHSSpaceEndless() { return store().getInt("SpaceEndlessHS", SpaceHS); }

// The name itself is the key for weapons, characters and modes alike. Two items with the same name
// would unlock together, and a name equal to an option's key would overwrite that option.
void Settings::saveUnlockedWeapon(const std::string& name) { setAndSave(name.c_str(), 1); }
void Settings::saveUnlockedCharacter(const std::string& name) { setAndSave(name.c_str(), 1); }
void Settings::saveUnlockedMode(const std::string& name) { setAndSave(name.c_str(), 1); }

// A name that was never stored gives 0, the same as a locked one.
int Settings::getWeaponStatus(const std::string& name) { return get(name.c_str()); }
int Settings::getCharStatus(const std::string& name) { return get(name.c_str()); }
int Settings::getModeStatus(const std::string& name) { return get(name.c_str()); }

void Settings::SaveSettings() { store().save(); }

} // namespace hivebreak
