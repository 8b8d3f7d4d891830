#include "engine/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"

namespace engine::audio {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

AudioSystem& AudioSystem::instance() {
    Engine& e = Engine::instance();
    if (auto* s = e.system<AudioSystem>()) return *s;
    auto made = std::make_unique<AudioSystem>(nullptr);
    AudioSystem& ref = *made;
    e.addSystem(std::move(made));
    return ref;
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioSystem::lateFrame() { device_->update(Engine::instance().time().unscaledDeltaTime()); }

} // namespace engine::audio
