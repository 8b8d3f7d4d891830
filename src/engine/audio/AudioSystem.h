#pragma once
#include <memory>

#include "engine/System.h"
#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// The engine's audio: owns the device every AudioSource plays through and advances it once a
// frame with the real (unscaled) frame time, so pausing the game does not stop sounds. The
// device is muted while the engine asks for unseen frames.
class AudioSystem : public engine::System {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    // The running engine's audio system, made with a null device on first use;
    // precondition: an engine exists.
    static AudioSystem& instance();

    // The device; never null.
    AudioDevice& device() { return *device_; }
    // Replaces the device (voices of the old one are gone).
    void setDevice(std::unique_ptr<AudioDevice> device);

    void lateFrame() override;

private:
    std::unique_ptr<AudioDevice> device_;
    bool muted_ = false;
};

} // namespace engine::audio
