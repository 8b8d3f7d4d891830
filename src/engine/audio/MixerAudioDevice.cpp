/*
 * Plays clips on SDL_mixer channels and hands out ids that pair a channel with a serial number.
 * play() gets a chunk from the cache, picks a channel and stamps it with a fresh serial. The other
 * voice calls first check that stamp through owns(), so an old id can't touch a sound that has
 * since taken over its channel.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundClip.h"
#include "engine/audio/Waveform.h"

namespace engine::audio {

void MixerAudioDevice::ChunkDeleter::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return nullptr;
    }
    // No allowed changes: SDL converts our mono 16-bit to whatever the hardware wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        // Undoes the subsystem start above, since no device object exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->channels_.resize(kChannels);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    // Channels stop before their chunks are freed, and chunks go before the mixer closes;
    // otherwise playback could read freed memory.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const std::shared_ptr<const SoundClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk.get();
    const auto& pcm = clip->samples();
    if (pcm.empty()) return nullptr;
    // QuickLoad uses the clip's own buffer, which the cache entry keeps alive.
    Mix_Chunk* c = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(pcm.data())),
                                     static_cast<Uint32>(pcm.size() * sizeof(std::int16_t)));
    if (!c) return nullptr;
    Cached& entry = chunks_[clip.get()];
    // Holding the clip also keeps its address from being reused, which the pointer key of this
    // cache depends on. Entries stay until the device is destroyed.
    entry.clip = clip;
    entry.chunk.reset(c);
    return c;
}

int MixerAudioDevice::pickChannel() const {
    for (int ch = 0; ch < kChannels; ++ch)
        if (!Mix_Playing(ch) && !Mix_Paused(ch)) return ch;
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (channels_[static_cast<std::size_t>(ch)].loop) continue;
        // Serials only grow, so the lowest one marks the sound that started first. If all 32
        // channels loop, the result stays -1 and play() returns an invalid id.
        if (oldest < 0 || channels_[static_cast<std::size_t>(ch)].serial < channels_[static_cast<std::size_t>(oldest)].serial)
            oldest = ch;
    }
    return oldest;
}

VoiceId MixerAudioDevice::play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) {
    if (!clip) return {};
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return {};
    int ch = pickChannel();
    if (ch < 0) return {};
    Mix_HaltChannel(ch);
    // The 0..1 volume is scaled to the mixer's integer range, where the maximum is 128: 0.5
    // becomes 64.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return {};
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    c.serial = nextSerial_++;
    c.loop = loop;
    return {ch, c.serial};
}

bool MixerAudioDevice::owns(VoiceId v) const {
    // If voice {3, 7} ends and channel 3 is reused with serial 12, the old id no longer matches.
    // Until such reuse an ended voice still matches, so isPlaying() also asks the mixer.
    return v.slot >= 0 && v.slot < kChannels && channels_[static_cast<std::size_t>(v.slot)].serial == v.serial;
}

void MixerAudioDevice::stop(VoiceId v) {
    if (!owns(v)) return;
    Mix_HaltChannel(v.slot);
    // The serial returns to 0, which no issued id carries because numbering starts at 1; the
    // stopped id is stale at once.
    channels_[static_cast<std::size_t>(v.slot)] = {};
}

void MixerAudioDevice::setPaused(VoiceId v, bool paused) {
    if (!owns(v)) return;
    if (paused) Mix_Pause(v.slot);
    else Mix_Resume(v.slot);
}

void MixerAudioDevice::setVolume(VoiceId v, float volume) {
    if (!owns(v)) return;
    Mix_Volume(v.slot, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Master volume is separate from channel volumes, so each voice keeps its level and unmuting
// restores the mix.
void MixerAudioDevice::setMuted(bool muted) { Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME); }

bool MixerAudioDevice::isPlaying(VoiceId v) const {
    return owns(v) && Mix_Playing(v.slot) && !Mix_Paused(v.slot);
}

} // namespace engine::audio
