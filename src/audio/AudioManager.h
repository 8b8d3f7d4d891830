#pragma once
#include <map>
#include <string>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"

namespace hivebreak {

// The one music and sound player. Lives on the object tagged "AudioManager", which survives
// scene changes; a second manager arriving with a new scene removes itself. Remembers the song
// that plays, so a scene asking for the same song does not restart it, and caches sound clips
// by name.
class AudioManager : public engine::Component {
public:
    using Clip = engine::AssetRef<engine::audio::SoundClip>;

    static void describe(engine::ClassBuilder<AudioManager>& c);

    // The registered manager; if none is (or it was removed), the first live one found, which
    // is then registered and kept across scenes. nullptr when there is none.
    static AudioManager* instance();

    // Plays `musicClip` looping at `volume`. The same song again only restarts when asked to.
    void PlayMusic(const Clip& musicClip, float volume, bool shouldRestartIfSameSongIsAlreadyPlaying);
    // PlayMusic at the music option's volume, without restarting the same song.
    void PlayMusic(const Clip& musicClip);
    // Plays a stinger (victory, defeat) once on the music source at the music option's volume;
    // asked again while it is the current clip, it neither restarts nor loops.
    void PlayMusicOnce(const Clip& stinger);
    // Stop, pause and resume the music source (if there is one).
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    // Plays `audioClip` once at `volume` on the sound source; a cached clip of the same name
    // plays instead. An empty clip plays nothing.
    void PlaySound(const Clip& audioClip, float volume);
    void PlaySound(const Clip& soundClip) { PlaySound(soundClip, 1.0f); }
    // Caches `resourceName` under its name if no clip of that name is cached.
    void PreloadSound(const Clip& resourceName);

    // The sources (null if not configured); the options screen sets their volumes.
    engine::audio::AudioSource* musicSource() const { return _musicSource.get(); }
    engine::audio::AudioSource* soundSource() const { return _soundSource.get(); }
    // The clip last handed to the music source, or empty.
    const Clip& currentMusicClip() const { return _currentMusicClip; }
    // Cached clips by name.
    const std::map<std::string, Clip>& soundClips() const { return _soundClips; }

    void onCreate() override;

private:
    engine::ComponentRef<engine::audio::AudioSource> _soundSource;
    engine::ComponentRef<engine::audio::AudioSource> _musicSource;
    std::map<std::string, Clip> _soundClips;
    Clip _currentMusicClip;
};

} // namespace hivebreak
