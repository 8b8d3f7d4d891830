#pragma once
#include <string>

namespace hivebreak {

// The game's options and unlock flags as stored in the preference store. A static class: it
// keeps no state of its own and reads platform::PreferenceStore::instance() each time. Every
// writer saves right after writing.
class Settings {
public:
    Settings() = delete;

    // High scores of the endless modes when none is stored.
    static constexpr int MayanHS = 20;
    static constexpr int DesertHS = 30;
    static constexpr int CityHS = 40;
    static constexpr int SpaceHS = 50;
    // Keys of the options.
    static constexpr const char* shake = "Screenshake";
    static constexpr const char* music = "Music";
    static constexpr const char* SFX = "SFX";
    static constexpr const char* moonwalk = "Moonwalk";
    static constexpr const char* EP = "EveryPlay";
    static constexpr const char* SL = "ScanLines";

    // Creates the missing defaults: the six options on, "Character" = "Lillith", and the two
    // characters open from the start.
    static void LoadSettings();

    static void setScreenshakePref(int value);
    static void setMusicPref(int value);
    static void setSoundFXPref(int value);
    static void setMoonwalkPref(int value);
    static void setEveryPlayPref(int value);
    static void setScanLines(int value);
    // The stored option (0 when missing; 1 = on).
    static int getScreenshakePref();
    static int getMusicPref();
    static int getSoundFXPref();
    static int getMoonwalkPref();
    static int getEveryPlayPref();
    static int getScanLinesPref();

    static void setHSMayanEndless(int score);
    static void setHSDesertEndless(int score);
    static void setHSCityEndless(int score);
    static void setHSSpaceEndless(int score);
    // The stored endless high score, or the world's default when none is stored.
    static int getHSMayanEndless();
    static int getHSDesertEndless();
    static int getHSCityEndless();
    static int getHSSpaceEndless();

    // Stores 1 under the item's unlock key and saves.
    static void saveUnlockedWeapon(const std::string& name);
    static void saveUnlockedCharacter(const std::string& name);
    static void saveUnlockedMode(const std::string& name);
    // The stored int under the item's unlock key (0 when missing; 1 = unlocked).
    static int getWeaponStatus(const std::string& name);
    static int getCharStatus(const std::string& name);
    static int getModeStatus(const std::string& name);

    // Saves the store.
    static void SaveSettings();
};

} // namespace hivebreak
