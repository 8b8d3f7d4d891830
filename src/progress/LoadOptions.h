#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"

#include <vector>

namespace hivebreak {

// The options screen: its toggles set the six properties; savePreferences() stores them. The
// music and sound toggles also mute at once through the audio manager.
class LoadOptions : public engine::Component {
public:
    // Shown only where the platform records the screen (phones).
    engine::ObjectRef recordingToggle;
    // Shown only on the desktop (the window's size, full screen).
    std::vector<engine::ObjectRef> desktopOnly;

    static void describe(engine::ClassBuilder<LoadOptions>& c);

    bool shake() const { return shake_; }
    void setShake(bool v) { shake_ = v; }
    bool music() const { return music_; }
    void setMusic(bool v) { music_ = v; }
    bool sfx() const { return sfx_; }
    void setSfx(bool v) { sfx_ = v; }
    bool moonwalk() const { return moonwalk_; }
    void setMoonwalk(bool v) { moonwalk_ = v; }
    bool everyplay() const { return everyplay_; }
    void setEveryplay(bool v) { everyplay_ = v; }
    bool scanlines() const { return scanlines_; }
    void setScanlines(bool v) { scanlines_ = v; }

    // Stores the six properties as 1 or 0, each saved at once, then saves again.
    void savePreferences();
    // The toggle's on state: true sounds the music (volume 1, resumed), false silences it.
    void MuteMusic(bool mute);
    // True: sound effects at volume 1; false: 0.
    void MuteSFX(bool mute);
    // Deletes every key and recreates the first-start defaults (the shipped controls too); the
    // screen then shows them.
    void EraseData();
    // Sets the six properties, and the toggles named "ScreenshakeToggle", "MusicToggle",
    // "SoundFXToggle", "MoonwalkToggle", "ScanLinesToggle" and "EveryPlayToggle" (those active),
    // from the store, without calling the toggles' bindings; a value other than 1 or 0 is skipped.
    void showStored();

    // Shows the controls of this platform, then the stored options (showStored).
    void onStart() override;

private:
    bool shake_ = false, music_ = false, sfx_ = false, moonwalk_ = false, everyplay_ = false, scanlines_ = false;
};

} // namespace hivebreak
