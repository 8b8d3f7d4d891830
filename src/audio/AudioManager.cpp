/*
 * Plays music and sound effects through two audio sources, one track at a time for music and
 * one-shots for sounds. onCreate claims the scene singleton first, and a manager that loses the
 * claim sets no volumes. Both music paths compare the request with _currentMusicClip and record
 * the new clip before handing it to the source, so the record is kept even without a source.
 * Sounds go through a cache keyed by clip name, which PreloadSound can fill ahead of PlaySound.
 */
#include "audio/AudioManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/SceneSingleton.h"
#include "progress/Settings.h"

namespace hivebreak {

void AudioManager::describe(engine::ClassBuilder<AudioManager>& c) {
    c.field("_soundSource", &AudioManager::_soundSource).field("_musicSource", &AudioManager::_musicSource);
    c.method("StopMusic", &AudioManager::StopMusic)
        .method("PauseMusic", &AudioManager::PauseMusic)
        .method("ResumeMusic", &AudioManager::ResumeMusic);
}
HB_COMPONENT(AudioManager);

AudioManager* AudioManager::instance() { return SceneSingleton<AudioManager>::find(); }

void AudioManager::onCreate() {
    // A second manager came with a new scene: it gives way, the surviving one keeps playing.
    if (!SceneSingleton<AudioManager>::claim(*this)) return;
    if (_musicSource) _musicSource->setVolume(0.0f);
    if (_soundSource) _soundSource->setVolume(0.0f);
    int music = Settings::getMusicPref();
    int sfx = Settings::getSoundFXPref();
    // Both sources were silenced above, and only a preference of exactly 0 or 1 replaces that. A
    // stored 2, for example, fails the test and leaves the source at volume 0.
    if (_musicSource && (music == 0 || music == 1)) _musicSource->setVolume(static_cast<float>(music));
    if (_soundSource && (sfx == 0 || sfx == 1)) _soundSource->setVolume(static_cast<float>(sfx));
}

void AudioManager::PlayMusic(const Clip& musicClip, float volume, bool shouldRestartIfSameSongIsAlreadyPlaying) {
    if (_currentMusicClip && _currentMusicClip == musicClip) {
        engine::Log::message("same clip");
        if (!shouldRestartIfSameSongIsAlreadyPlaying) return;
        engine::Log::message("restarting music");
        if (_musicSource) {
            _musicSource->stop();
            _musicSource->setVolume(volume);
            _musicSource->setLoop(true);
            _musicSource->play();
        }
        return;
    }
    if (_currentMusicClip) {
        engine::Log::message("must play new music" + _currentMusicClip->name());
        if (_musicSource) _musicSource->stop();
    }
    // Recorded before the empty check, so after a failed request the old song is stopped and no
    // clip is current; the next valid request then takes the new-song path.
    _currentMusicClip = musicClip;
    if (!musicClip) {
        engine::Log::error("Error! Couldn't find music clip ");
        return;
    }
    engine::Log::message("playing music");
    if (!_musicSource) return;
    _musicSource->setClip(musicClip);
    _musicSource->setVolume(volume);
    _musicSource->setLoop(true);
    _musicSource->play();
}

void AudioManager::PlayMusic(const Clip& musicClip) {
    PlayMusic(musicClip, static_cast<float>(Settings::getMusicPref()), false);
}

void AudioManager::PlayMusicOnce(const Clip& stinger) {
    if (!stinger || (_currentMusicClip && _currentMusicClip == stinger)) return;
    _currentMusicClip = stinger;
    engine::Log::message("playing music once");
    if (!_musicSource) return;
    _musicSource->stop();
    _musicSource->setClip(stinger);
    _musicSource->setVolume(static_cast<float>(Settings::getMusicPref()));
    // The music source is shared with PlayMusic, which turns looping on, so it has to be turned
    // off here for a stinger.
    _musicSource->setLoop(false);
    _musicSource->play();
}

void AudioManager::StopMusic() {
    if (_musicSource) _musicSource->stop();
}

void AudioManager::PauseMusic() {
    if (_musicSource) _musicSource->pause();
}

void AudioManager::ResumeMusic() {
    if (_musicSource) _musicSource->unPause();
}

void AudioManager::PlaySound(const Clip& audioClip, float volume) {
    if (!audioClip) return;
    Clip toPlay = audioClip;
    // The name decides, not the clip itself: the clip already stored under a name is played in
    // place of a different one with that name.
    auto it = _soundClips.find(audioClip->name());
    if (it != _soundClips.end()) toPlay = it->second;
    else _soundClips.emplace(audioClip->name(), audioClip);
    if (_soundSource) _soundSource->playOneShot(toPlay, volume);
}

void AudioManager::PreloadSound(const Clip& resourceName) {
    if (!resourceName) {
        engine::Log::warning("Couldn't find sound at: ");
        return;
    }
    _soundClips.try_emplace(resourceName->name(), resourceName);
}

} // namespace hivebreak
