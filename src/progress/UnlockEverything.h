#pragma once
#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace engine::ui {
class Image;
}

namespace hivebreak {

// The hidden control (the statistics screen's title): the fifth press in a row opens every
// level of the four worlds and two characters, with a sound and a short blink of `sprite`.
class UnlockEverything : public engine::Component {
public:
    int counter = 0;                               // presses so far
    AudioManager::Clip clip;                       // played on unlocking
    engine::ComponentRef<engine::ui::Image> sprite; // blinks on unlocking, ends shown
    float amount = 0.0f;      // GraceTime: seconds the blink lasts
    float currentTime = 0.0f; // GraceTime: seconds blinked so far

    static void describe(engine::ClassBuilder<UnlockEverything>& c);
    // One press; the fifth unlocks and starts the count again.
    void increaseCounter();
    // Stores 1 under every level key of the four worlds (no jungle 14), then Robot and Alien.
    void UnlockAll();
    // Plays the clip and blinks the sprite every frame for `seconds` (real time), leaving it shown.
    engine::Sequence GraceTime(float seconds);
};

} // namespace hivebreak
