/*
 * Keeps the books of an audio device without making sound: play() logs the request and fills a
 * voice slot, and update() counts one-time voices down until they stop. Slots are reused, so an id
 * pairs a slot with a serial number, and find() checks both for the calls that take an id.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/SoundClip.h"

namespace engine::audio {

VoiceId NullAudioDevice::play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) {
    if (!clip) return {};
    // Logged before the clip is moved from below. The raw pointer doesn't keep the clip alive.
    played_.push_back({clip->name(), clip.get(), volume, loop});
    std::size_t slot = 0;
    while (slot < voices_.size() && !voices_[slot].stopped) ++slot;
    if (slot == voices_.size()) voices_.emplace_back();
    Voice& v = voices_[slot];
    v.remaining = loop ? 0.0f : clip->seconds();
    v.clip = std::move(clip);
    // A fresh serial makes older ids for this slot stale.
    v.serial = nextSerial_++;
    v.volume = volume;
    v.loop = loop;
    v.paused = false;
    v.stopped = false;
    return {static_cast<int>(slot), v.serial};
}

NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) {
    if (id.slot < 0 || static_cast<std::size_t>(id.slot) >= voices_.size()) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(id.slot)];
    return v.serial == id.serial && !v.stopped ? &v : nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::voice(VoiceId id) const {
    return const_cast<NullAudioDevice*>(this)->find(id);
}

void NullAudioDevice::stop(VoiceId id) {
    if (Voice* v = find(id)) { v->stopped = true; v->clip.reset(); }
}

void NullAudioDevice::setPaused(VoiceId id, bool paused) {
    if (Voice* v = find(id)) v->paused = paused;
}

void NullAudioDevice::setVolume(VoiceId id, float volume) {
    if (Voice* v = find(id)) v->volume = volume;
}

bool NullAudioDevice::isPlaying(VoiceId id) const {
    const Voice* v = voice(id);
    return v && !v->paused;
}

void NullAudioDevice::update(float seconds) {
    for (Voice& v : voices_) {
        // Paused voices keep their remaining time, and loops run until stop().
        if (v.stopped || v.paused || v.loop) continue;
        v.remaining -= seconds;
        if (v.remaining <= 0.0f) { v.stopped = true; v.clip.reset(); }
    }
}

int NullAudioDevice::playingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += (!v.stopped && !v.paused) ? 1 : 0;
    return n;
}

} // namespace engine::audio
