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
}

void AudioSystem::lateFrame() { device_->update(Engine::instance().time().unscaledDeltaTime()); }

} // namespace engine::audio
