#include "progress/LoadOptions.h"

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/ui/Toggle.h"
#include "platform/PreferenceStore.h"
#include "progress/DeploymentUtil.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(LoadOptions);

void LoadOptions::describe(engine::ClassBuilder<LoadOptions>& c) {
    c.method("setShake", &LoadOptions::setShake)
        .method("setMusic", &LoadOptions::setMusic)
        .method("setSfx", &LoadOptions::setSfx)
        .method("setMoonwalk", &LoadOptions::setMoonwalk)
        .method("setEveryplay", &LoadOptions::setEveryplay)
        .method("setScanlines", &LoadOptions::setScanlines)
        .method("savePreferences", &LoadOptions::savePreferences)
        .method("MuteMusic", &LoadOptions::MuteMusic)
        .method("MuteSFX", &LoadOptions::MuteSFX)
        .method("EraseData", &LoadOptions::EraseData);
}

void LoadOptions::onStart() {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    const struct { const char* toggle; const char* key; } pairs[] = {
        {"ScreenshakeToggle", Settings::shake}, {"MusicToggle", Settings::music},
        {"SoundFXToggle", Settings::SFX}, {"MoonwalkToggle", Settings::moonwalk}};
    for (const auto& p : pairs) {
        engine::SceneObject* o = engine::Engine::instance().find(p.toggle);
        auto* toggle = o ? o->getComponent<engine::ui::Toggle>() : nullptr;
        if (!toggle) continue;
        // Any value other than 1 or 0 leaves the toggle as the screen has it.
        int v = store.getInt(p.key);
        if (v == 1) toggle->setIsOn(true);
        else if (v == 0) toggle->setIsOn(false);
    }
}

void LoadOptions::savePreferences() {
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
    if (!source) return;
    if (mute) {
        source->setVolume(1.0f);
        source->unPause();
    } else {
        source->setVolume(0.0f);
        source->pause();
    }
}

void LoadOptions::MuteSFX(bool mute) {
    AudioManager* audio = AudioManager::instance();
    if (engine::audio::AudioSource* source = audio ? audio->soundSource() : nullptr) source->setVolume(mute ? 1.0f : 0.0f);
}

void LoadOptions::EraseData() {
    platform::PreferenceStore::instance().deleteAll();
    Settings::LoadSettings();
    if (DeploymentUtil* d = DeploymentUtil::instance()) d->LoadDeployments();
    Settings::SaveSettings();
}

} // namespace hivebreak
