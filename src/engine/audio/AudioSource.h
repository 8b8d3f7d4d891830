#pragma once
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundClip.h"

namespace engine::audio {

// A player of sound on an object: one main clip (played, paused, looped) and any number of
// overlapping one-shots. The source's volume scales everything it plays, at once, including
// sounds already playing. Switching the source off stops its sounds.
class AudioSource : public Component {
public:
    using Clip = AssetRef<SoundClip>;

    static void describe(ClassBuilder<AudioSource>& c);

    // The main clip; changing it does not start it.
    const Clip& clip() const { return clip_; }
    void setClip(Clip clip) { clip_ = std::move(clip); }
    // Volume 0..1 (values outside are clamped).
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Whether the main clip repeats (clips that do not loop, such as stingers, play once).
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    // Starts the main clip from its beginning (stopping it first if it plays).
    void play();
    // Stops the main clip.
    void stop();
    // Holds the main clip and the one-shots where they are.
    void pause();
    // Releases what pause() held.
    void unPause();
    // Plays `clip` once at volume x `volumeScale`, over whatever else plays. Empty: nothing.
    void playOneShot(const Clip& clip, float volumeScale = 1.0f);
    // True while the main clip sounds (not while paused).
    bool isPlaying() const;
    // True while the main clip or any one-shot sounds (not while paused).
    bool isPlayingAnything() const;
    // True while paused.
    bool isPaused() const { return paused_; }
    // The device voice of the main clip (for tests and tools).
    VoiceId mainVoice() const { return main_; }

    void onDisable() override;
    void onStart() override;

private:
    void stopAll();
    AudioDevice& device() const;

    Clip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnStart_ = false;
    bool paused_ = false;
    VoiceId main_;
    struct Shot {
        VoiceId voice;
        float scale;
    };
    std::vector<Shot> shots_;
};

} // namespace engine::audio
