#pragma once
#include "audio/AudioManager.h"

namespace hivebreak {

// A sound for a button: PlaySound() (bound to the button) plays `sound` through the manager.
class SoundLoader : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SoundLoader>& c);
    void PlaySound();

    AudioManager::Clip sound;
};

} // namespace hivebreak
