#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipRenderer.h"

namespace engine::audio {

// Stands in front of a device that mixes and keeps rendering off the frame: clips are
// rendered ahead by a ClipRenderer as scenes load them (prepare()), and the inner device only
// ever gets clips whose samples exist. A clip asked to play before its samples are ready
// waits, at the front of the renderer's queue: music starts as soon as it is ready, however
// long that takes; a one-time sound effect starts if it is ready within kLateStartLimit of
// the request and is skipped otherwise (a shot heard late sounds wrong). A waiting voice
// reads as playing, takes volume changes, pause and stop like any other. Main thread only.
class RenderAheadDevice : public AudioDevice {
public:
    // Seconds of real time a one-time sound effect may wait for its samples before it is skipped.
    static constexpr float kLateStartLimit = 0.1f;

    // Plays through `inner` (not null); renders on a worker thread unless `worker` is false
    // (then renderer().renderQueued() renders, for tests).
    explicit RenderAheadDevice(std::unique_ptr<AudioDevice> inner, bool worker = true);
    ~RenderAheadDevice() override;
    RenderAheadDevice(const RenderAheadDevice&) = delete;
    RenderAheadDevice& operator=(const RenderAheadDevice&) = delete;

    VoiceId play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;
    // True while the voice sounds or waits, unpaused, for its samples.
    bool isPlaying(VoiceId voice) const override;
    // Starts the waiting voices whose samples are ready, skips effects that waited too long,
    // then advances the inner device.
    void update(float seconds) override;
    bool silent() const override { return inner_->silent(); }
    void setMuted(bool muted) override { inner_->setMuted(muted); }
    // Queues `clip` for rendering (called as scenes load their clips).
    void prepare(std::shared_ptr<const SoundClip> clip) override;

    // The device that mixes.
    AudioDevice& inner() { return *inner_; }
    // The renderer behind prepare().
    ClipRenderer& renderer() { return renderer_; }
    // Voices waiting for their samples (paused ones included).
    int waitingCount() const;

private:
    struct Voice {
        std::uint64_t serial = 0;
        bool live = false;                        // not stopped, ended or skipped
        std::shared_ptr<const SoundClip> waiting; // set until the inner device plays it
        VoiceId inner;
        float volume = 0.0f;
        bool loop = false;
        bool paused = false;
        float waited = 0.0f; // seconds spent waiting unpaused
    };
    Voice* find(VoiceId id);
    const Voice* find(VoiceId id) const;
    bool free(const Voice& v) const;
    void start(Voice& v);

    std::unique_ptr<AudioDevice> inner_;
    ClipRenderer renderer_; // after inner_: its worker stops first
    std::vector<Voice> voices_;
    std::uint64_t nextSerial_ = 1;
};

} // namespace engine::audio
