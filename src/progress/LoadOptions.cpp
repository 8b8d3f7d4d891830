/*
 * Moves six options between the preference store, this component's flags and the scene's toggles.
 * Starting shows the platform's controls and fills flags and toggles from the store. The setters
 * then change only the flags, until savePreferences() writes all six. The mute methods act on the
 * audio sources and store nothing, and erasing rebuilds the defaults before it repeats the display
 * step.
 */
#include "progress/LoadOptions.h"

#include "audio/AudioManager.h"
#include "controls/ControlBindings.h"
#include "engine/Engine.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferenceStore.h"
#include "progress/DeploymentUtil.h"
#include "progress/Settings.h"
#include "services/RunningPlatform.h"

namespace hivebreak {

HB_COMPONENT(LoadOptions);

void LoadOptions::describe(engine::ClassBuilder<LoadOptions>& c) {
    c.field("recordingToggle", &LoadOptions::recordingToggle).field("desktopOnly", &LoadOptions::desktopOnly);
    c.method("setShake", &LoadOptions::setShake)
        .method("setMusic", &LoadOptions::setMusic)
        .method("setSfx", &LoadOptions::setSfx)
        .method("setMoonwalk", &LoadOptions::setMoonwalk)
        .method("setEveryplay", &LoadOptions::setEveryplay)
        .method("setScanlines", &LoadOptions::setScanlines)
        .method("savePreferences", &LoadOptions::savePreferences)
        .method("MuteMusic", &LoadOptions::MuteMusic)
        .method("MuteSFX", &LoadOptions::MuteSFX)
        .method("EraseData", &LoadOptions::EraseData)
        .method("showStored", &LoadOptions::showStored);
}

void LoadOptions::onStart() {
    const bool phone = RunningPlatform::isMobile();
    // Activation comes before showStored(), which looks toggles up by name and fills only the
    // active ones.
    if (engine::SceneObject* o = recordingToggle.get()) o->setActive(phone);
    for (const engine::ObjectRef& ref : desktopOnly)
        if (engine::SceneObject* o = ref.get()) o->setActive(!phone);
    showStored();
}

void LoadOptions::showStored() {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    // Every property starts as stored, so that saving after one change keeps the others (the
    // screen-recording option has no toggle on the desktop, but its value is kept all the same).
    const struct { const char* toggle; const char* key; bool LoadOptions::*property; } options[] = {
        {"ScreenshakeToggle", Settings::shake, &LoadOptions::shake_}, {"MusicToggle", Settings::music, &LoadOptions::music_},
        {"SoundFXToggle", Settings::SFX, &LoadOptions::sfx_}, {"MoonwalkToggle", Settings::moonwalk, &LoadOptions::moonwalk_},
        {"ScanLinesToggle", Settings::SL, &LoadOptions::scanlines_}, {"EveryPlayToggle", Settings::EP, &LoadOptions::everyplay_}};
    // Each entry ties a toggle's name and a store key to a member, so one loop serves all six.
    // With 0 stored under the music key, music_ becomes false and its toggle is shown off.
    for (const auto& o : options) {
        // Any value other than 1 or 0 leaves the toggle as the screen has it.
        int v = store.getInt(o.key);
        if (v != 1 && v != 0) continue;
        this->*o.property = v == 1;
        engine::SceneObject* obj = engine::Engine::instance().find(o.toggle);
        if (auto* toggle = obj ? obj->getComponent<engine::ui::Toggle>() : nullptr) toggle->setIsOnWithoutNotify(v == 1);
    }
}

void LoadOptions::savePreferences() {
    // An option that showStored() skipped is written too, from whatever its flag holds, which is
    // false if nothing has set it.
    Settings::setScanLines(scanlines_ ? 1 : 0);
    Settings::setScreenshakePref(shake_ ? 1 : 0);
    Settings::setMusicPref(music_ ? 1 : 0);
    Settings::setSoundFXPref(sfx_ ? 1 : 0);
    Settings::setMoonwalkPref(moonwalk_ ? 1 : 0);
    Settings::setEveryPlayPref(everyplay_ ? 1 : 0);
    Settings::SaveSettings();
}

void LoadOptions::MuteMusic(bool mute) {
    AudioManager* audio = AudioManager::instance();
    engine::audio::AudioSource* source = audio ? audio->musicSource() : nullptr;
    // Without an audio manager or a music source there is nothing to switch; the music_ flag is
    // separate and set by setMusic().
    if (!source) return;
    if (mute) {
        source->setVolume(1.0f);
        source->unPause();
    } else {
        // The other branch undoes both the volume and the pause, so the two branches must change
        // together.
        source->setVolume(0.0f);
        source->pause();
    }
}

void LoadOptions::MuteSFX(bool mute) {
    AudioManager* audio = AudioManager::instance();
    if (engine::audio::AudioSource* source = audio ? audio->soundSource() : nullptr) source->setVolume(mute ? 1.0f : 0.0f);
}

void LoadOptions::EraseData() {
    // Must come first: the two loaders below fill in only missing keys, so a surviving key would
    // keep its old value.
    platform::PreferenceStore::instance().deleteAll();
    Settings::LoadSettings();
    if (DeploymentUtil* d = DeploymentUtil::instance()) d->LoadDeployments();
    Settings::SaveSettings();
    // The stored controls are gone with the rest: the shipped ones apply again, and the screen
    // shows the fresh defaults (every option on, sounding at once).
    ControlBindings::reset();
    showStored();
    // showStored() sets the toggles without notifying their bindings, so the audio has to be
    // switched on here as well.
    MuteMusic(true);
    MuteSFX(true);
}

} // namespace hivebreak
