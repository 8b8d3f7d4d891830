/*
 * Keeps one audio device for the running engine and steps it at the end of each frame. A null
 * device stands in whenever none is given, so callers can use device() without checking.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine::audio {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioSystem& AudioSystem::instance() {
    return Engine::instance().systemOrAdd<AudioSystem>([] { return std::make_unique<AudioSystem>(nullptr); });
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    // A new device starts unmuted, so the flag must match; lateFrame() mutes it again if unseen
    // frames are still being asked for.
    muted_ = false;
}

void AudioSystem::lateFrame() {
    Engine& e = Engine::instance();
    // Frames nobody sees are not heard either (a replay rewinding to a point).
    if (e.unseenFramesAsked() != muted_) {
        muted_ = e.unseenFramesAsked();
        device_->setMuted(muted_);
    }
    device_->update(e.time().unscaledDeltaTime());
}

} // namespace engine::audio
