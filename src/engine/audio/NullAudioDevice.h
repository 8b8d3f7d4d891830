#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// The device when there is no sound card or the game runs headless: nothing is heard, but
// every play is recorded and voices end after their clip's length, so tests can check what
// would have sounded.
class NullAudioDevice : public AudioDevice {
public:
    // One request to play.
    struct Played {
        std::string clip;
        const SoundClip* source = nullptr; // which clip object, when two share a name
        float volume = 0.0f;
        bool loop = false;
    };
    // A voice as it stands now.
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        std::uint64_t serial = 0;
        float volume = 0.0f;
        bool loop = false;
        bool paused = false;
        bool stopped = true;
        float remaining = 0.0f; // seconds left of a one-time voice
    };

    VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void update(float seconds) override;
    bool silent() const override { return true; }

    // Every play so far, oldest first.
    const std::vector<Played>& played() const { return played_; }
    // Forgets the record of plays (voices go on).
    void clearPlayed() { played_.clear(); }
    // The voice behind an id, or nullptr if it is stale.
    const Voice* voice(VoiceId id) const;
    // Voices sounding now (not stopped, ended or paused).
    int playingCount() const;

private:
    Voice* find(VoiceId id);
    std::vector<Voice> voices_;
    std::vector<Played> played_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace engine::audio
