/*
 * Hands out voice ids of its own and maps them to voices on the inner device, so a clip can be
 * asked for before its samples exist. play() either passes the clip straight on or parks it in a
 * slot and asks the renderer to hurry; update() later starts or skips it. Volume, pause and stop
 * act on the slot while it waits, and on the inner voice after that. Without regular calls to
 * update(), waiting voices would not start.
 */
#include "engine/audio/RenderAheadDevice.h"

#include "engine/Log.h"
#include "engine/audio/SoundClip.h"

namespace engine::audio {

RenderAheadDevice::RenderAheadDevice(std::unique_ptr<AudioDevice> inner, bool worker)
    : inner_(std::move(inner)), renderer_(worker) {}

RenderAheadDevice::~RenderAheadDevice() = default;

// The serial tells apart voices that used the same slot one after another: an id kept from an
// earlier voice finds nothing, and calls with it are ignored.
RenderAheadDevice::Voice* RenderAheadDevice::find(VoiceId id) {
    if (id.slot < 0 || static_cast<std::size_t>(id.slot) >= voices_.size()) return nullptr;
    Voice& v = voices_[static_cast<std::size_t>(id.slot)];
    return v.live && v.serial == id.serial ? &v : nullptr;
}

const RenderAheadDevice::Voice* RenderAheadDevice::find(VoiceId id) const {
    return const_cast<RenderAheadDevice*>(this)->find(id);
}

// A slot can be reused once its voice is over: stopped, skipped, or ended on the inner device.
bool RenderAheadDevice::free(const Voice& v) const {
    return !v.live || (!v.waiting && !v.paused && !inner_->isPlaying(v.inner));
}

void RenderAheadDevice::start(Voice& v) {
    v.inner = inner_->play(std::move(v.waiting), v.volume, v.loop);
    v.waiting.reset();
    // If the inner device gives no voice, the slot is given up and play() returns an empty id.
    if (!v.inner.valid()) {
        v.live = false;
        return;
    }
    if (v.paused) inner_->setPaused(v.inner, true);
}

VoiceId RenderAheadDevice::play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) {
    if (!clip) return {};
    std::size_t slot = 0;
    while (slot < voices_.size() && !free(voices_[slot])) ++slot;
    if (slot == voices_.size()) voices_.emplace_back();
    Voice& v = voices_[slot];
    // Wipes what the slot's last voice left behind, such as its pause and waiting time.
    v = Voice{};
    v.serial = nextSerial_++;
    v.live = true;
    v.volume = volume;
    v.loop = loop;
    if (clip->rendered()) {
        v.waiting = std::move(clip);
        start(v);
        if (!v.live) return {};
    } else {
        renderer_.hurry(clip);
        v.waiting = std::move(clip);
    }
    return {static_cast<int>(slot), v.serial};
}

void RenderAheadDevice::stop(VoiceId id) {
    Voice* v = find(id);
    if (!v) return;
    if (!v->waiting) inner_->stop(v->inner);
    v->waiting.reset();
    v->live = false;
}

void RenderAheadDevice::setPaused(VoiceId id, bool paused) {
    Voice* v = find(id);
    if (!v) return;
    v->paused = paused;
    if (!v->waiting) inner_->setPaused(v->inner, paused);
}

void RenderAheadDevice::setVolume(VoiceId id, float volume) {
    Voice* v = find(id);
    if (!v) return;
    v->volume = volume;
    if (!v->waiting) inner_->setVolume(v->inner, volume);
}

bool RenderAheadDevice::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    if (!v) return false;
    return v->waiting ? !v->paused : inner_->isPlaying(v->inner);
}

void RenderAheadDevice::update(float seconds) {
    for (Voice& v : voices_) {
        if (!v.live || !v.waiting || v.paused) continue;
        // Readiness is tested before the clock, so a clip that got ready during a long frame still
        // starts. With frames of 0.03 s, an effect that stays unready is skipped at the fourth
        // update, at 0.12 s.
        if (v.waiting->rendered()) {
            start(v);
            continue;
        }
        v.waited += seconds;
        if (!v.waiting->isMusic() && v.waited > kLateStartLimit) {
            Log::message("sound '" + v.waiting->name() + "' was not ready in time: skipped");
            v.waiting.reset();
            v.live = false;
        }
    }
    inner_->update(seconds);
}

void RenderAheadDevice::prepare(std::shared_ptr<const SoundClip> clip) { renderer_.request(std::move(clip)); }

int RenderAheadDevice::waitingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.live && v.waiting ? 1 : 0;
    return n;
}

} // namespace engine::audio
