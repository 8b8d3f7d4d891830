#pragma once
#include <cstdint>
#include <memory>

namespace engine::audio {

class SoundClip;

// One sound being played by a device. Stale ids (the sound ended, its channel was reused)
// are safe to pass anywhere: they do nothing and read as not playing.
struct VoiceId {
    int slot = -1;
    std::uint64_t serial = 0;
    bool valid() const { return slot >= 0; }
};

// What audio sources play through: the SDL_mixer device or the silent null device.
// Volumes are 0..1. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts `clip` (not null) at `volume`; loops while `loop`. Invalid id if it cannot play.
    virtual VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) = 0;
    // Stops a voice for good.
    virtual void stop(VoiceId voice) = 0;
    // Holds or releases a voice where it is.
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    // Changes a voice's volume.
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // True while the voice sounds (false once ended, stopped, or while paused).
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Advances the device's own clock by `seconds` of real time (the null device ends voices).
    virtual void update(float /*seconds*/) {}
    // Told of each clip as it loads (scene loads), so a device that mixes can have its samples
    // made before it first plays. The others ignore it.
    virtual void prepare(std::shared_ptr<const SoundClip> /*clip*/) {}
    // True when nothing reaches a speaker.
    virtual bool silent() const = 0;
    // Muted, nothing is heard, but every voice goes on (and ends) as it would; off at first.
    virtual void setMuted(bool /*muted*/) {}
};

} // namespace engine::audio
