#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine::audio {

// The real device: SDL_mixer on the default output, mono 16-bit at kSampleRate (SDL converts
// for the hardware), with many channels so one-shots overlap. When every channel is busy a
// new sound takes over the oldest one-time sound; looping voices (music) are never cut.
class MixerAudioDevice : public AudioDevice {
public:
    // Opens the audio device; nullptr and the reason in `why` when there is none.
    static std::unique_ptr<MixerAudioDevice> open(std::string& why);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    bool silent() const override { return false; }
    void setMuted(bool muted) override;

    // Channels mixed at once.
    static constexpr int kChannels = 32;

private:
    MixerAudioDevice() = default;
    struct ChunkDeleter { void operator()(Mix_Chunk* c) const; };
    struct Cached {
        std::shared_ptr<const SoundClip> clip; // keeps the samples the chunk points at
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    struct Channel {
        std::uint64_t serial = 0;
        bool loop = false;
    };
    Mix_Chunk* chunkFor(const std::shared_ptr<const SoundClip>& clip);
    bool owns(VoiceId voice) const;
    int pickChannel() const;

    std::map<const SoundClip*, Cached> chunks_;
    std::vector<Channel> channels_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace engine::audio
