/*
 * Turns a component's play, pause and volume calls into device voices. One voice id is kept for
 * the main clip and a list of ids for one-shots, each with its own scale. Ids of sounds that have
 * ended may stay in these members, because the device ignores stale ones.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine::audio {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("playOnStart", &AudioSource::playOnStart_);
    c.method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause);
}
HB_COMPONENT(AudioSource);

AudioDevice& AudioSource::device() const { return AudioSystem::instance().device(); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& d = device();
    d.setVolume(main_, volume_);
    // Each shot keeps its unclamped scale, so its level follows later volume changes. A shot of
    // scale 3 started at volume 0.5 plays at 1.0; lowering the volume to 0.2 then brings it to
    // 0.6.
    for (const Shot& s : shots_) d.setVolume(s.voice, volume_ * s.scale);
}

void AudioSource::play() {
    AudioDevice& d = device();
    d.stop(main_);
    main_ = {};
    paused_ = false;
    if (!clip_) return;
    // Both the source and the clip must allow looping. The loop flag is read only here, so
    // changing it later affects the next play().
    main_ = d.play(clip_.shared(), std::clamp(volume_, 0.0f, 1.0f), loop_ && clip_->loops());
}

void AudioSource::stop() {
    device().stop(main_);
    main_ = {};
    paused_ = false;
}

void AudioSource::pause() {
    AudioDevice& d = device();
    paused_ = true;
    d.setPaused(main_, true);
    for (const Shot& s : shots_) d.setPaused(s.voice, true);
}

void AudioSource::unPause() {
    AudioDevice& d = device();
    paused_ = false;
    d.setPaused(main_, false);
    for (const Shot& s : shots_) d.setPaused(s.voice, false);
}

void AudioSource::playOneShot(const Clip& clip, float volumeScale) {
    if (!clip) return;
    AudioDevice& d = device();
    // Ended shots are dropped here to keep the list from growing. While paused this is skipped,
    // because held voices also read as not playing and would be forgotten before unPause() could
    // release them.
    if (!paused_) std::erase_if(shots_, [&](const Shot& s) { return !d.isPlaying(s.voice); });
    float scale = std::max(volumeScale, 0.0f);
    VoiceId v = d.play(clip.shared(), std::clamp(volume_ * scale, 0.0f, 1.0f), false);
    if (v.valid()) shots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const { return device().isPlaying(main_); }

bool AudioSource::isPlayingAnything() const {
    const AudioDevice& d = device();
    if (d.isPlaying(main_)) return true;
    for (const Shot& s : shots_)
        if (d.isPlaying(s.voice)) return true;
    return false;
}

void AudioSource::stopAll() {
    AudioDevice& d = device();
    d.stop(main_);
    main_ = {};
    for (const Shot& s : shots_) d.stop(s.voice);
    shots_.clear();
}

void AudioSource::onStart() {
    if (playOnStart_) play();
}

void AudioSource::onDisable() { stopAll(); }

} // namespace engine::audio
