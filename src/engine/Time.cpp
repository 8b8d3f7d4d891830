/*
 * Advances the scaled and real clocks by one frame.
 */
#include "engine/Time.h"

namespace engine {

void Time::beginFrame(float unscaledDt) {
    // Written as a negated test so that NaN also becomes 0 instead of spoiling both running
    // totals.
    if (!(unscaledDt >= 0.0f)) unscaledDt = 0.0f;
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDt;
}

} // namespace engine
