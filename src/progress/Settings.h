#pragma once

namespace hivebreak {

// The game's options as stored in the preference store. A static class: it keeps no state of
// its own and reads platform::PreferenceStore::instance() each time.
class Settings {
public:
    Settings() = delete;

    // The music option: the int under "Music" (1 on, 0 off), 0 when missing.
    static int getMusicPref();
    // The sound-effects option: the int under "SFX" (1 on, 0 off), 0 when missing.
    static int getSoundFXPref();
};

} // namespace hivebreak
