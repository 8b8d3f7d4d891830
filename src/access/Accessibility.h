#pragma once
#include "engine/Rgba.h"

namespace hivebreak::access {

// The accessibility settings as stored in the preference store, each 1 on, 0 or missing off.
// A static class like Settings: it reads platform::PreferenceStore::instance() each time, and
// every writer saves at once and applies what the renderer shows (apply()).
class Accessibility {
public:
    Accessibility() = delete;

    enum class Setting { NoShake, NoFlashes, Outlines, LargeHud, SlowPractice };
    static constexpr Setting kAll[] = {Setting::NoShake, Setting::NoFlashes, Setting::Outlines, Setting::LargeHud,
                                       Setting::SlowPractice};

    // The colour enemies and enemy shots are outlined in: yellow reads on every backdrop.
    static constexpr engine::Rgba kOutlineColour = engine::Rgba::fromHex(0xffff00);
    // The colour a hit flash or a blast flicker becomes an outline of.
    static constexpr engine::Rgba kFlashOutline = engine::Rgba::white();
    // The game speed of a practice run with SlowPractice on.
    static constexpr float kSlowSpeed = 0.8f;
    // How many times bigger the HUD is drawn with LargeHud on.
    static constexpr float kLargeHudScale = 2.0f;

    // The preference key of a setting.
    static const char* key(Setting s);
    // The stored setting (off when missing or not 1).
    static bool isOn(Setting s);
    // Stores one setting, saves, and applies it.
    static void set(Setting s, bool on);
    // True when every setting is on.
    static bool presetOn();
    // Switches every setting on or off together, saves once, and applies.
    static void setPreset(bool on);

    static bool noShake() { return isOn(Setting::NoShake); }
    static bool noFlashes() { return isOn(Setting::NoFlashes); }
    static bool outlines() { return isOn(Setting::Outlines); }
    static bool largeHud() { return isOn(Setting::LargeHud); }
    // The pace a practice run's frames come at (Time::setPace): kSlowSpeed with SlowPractice
    // on, else 1. Only the practice mode calls this; the campaign and endless runs always play
    // at full speed.
    static float practicePace() { return isOn(Setting::SlowPractice) ? kSlowSpeed : 1.0f; }
    // The HUD's scale: kLargeHudScale with LargeHud on, else 1.
    static float hudScale() { return largeHud() ? kLargeHudScale : 1.0f; }

    // Hands the outline of enemies and enemy shots to the renderer, if one is running (at
    // start-up and after every change).
    static void apply();
};

} // namespace hivebreak::access
