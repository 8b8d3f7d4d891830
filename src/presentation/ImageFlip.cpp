/*
 * Steps a RawImage through one of two texture lists, one texture per frame. onFrame runs two
 * clocks: one starts the second list at intervals, the other holds back the first flip. showNext
 * advances the shared counter and returns to the first list when the second has run out.
 */
#include "presentation/ImageFlip.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RawImage.h"

namespace hivebreak {

HB_COMPONENT(ImageFlip);

void ImageFlip::describe(engine::ClassBuilder<ImageFlip>& c) {
    c.field("FXLayer01", &ImageFlip::FXLayer01)
        .field("FXLayer02", &ImageFlip::FXLayer02)
        .field("delay", &ImageFlip::delay)
        .field("timeToSecondary", &ImageFlip::timeToSecondary)
        .field("UVRect1", &ImageFlip::UVRect1)
        .field("UVRect2", &ImageFlip::UVRect2)
        .method("swapToSecondary", &ImageFlip::swapToSecondary);
}

void ImageFlip::onCreate() {
    secondary_ = false;
    counter_ = 0;
    clock_ = 0.0f;
    swapClock_ = 0.0f;
}

// Delayed calls wait in scaled time and stop in a pause: both clocks count unscaled time here.
void ImageFlip::onFrame() {
    const float dt = engine::Engine::instance().time().unscaledDeltaTime();
    // The swap is checked before the flip, so a swap that falls due already decides which list
    // this frame shows. An empty second list or an interval of 0 or less turns swapping off.
    if (!FXLayer02.empty() && timeToSecondary > 0.0f) {
        swapClock_ += dt;
        // Several swaps due in one long frame come to the same as one.
        if (swapClock_ >= timeToSecondary) {
            // Keeping the remainder stops the interval from drifting: 3.2 s against 3 s carries
            // 0.2 s over.
            swapClock_ = std::fmod(swapClock_, timeToSecondary);
            swapToSecondary();
        }
    }
    clock_ += dt;
    if (clock_ >= delay) {
        // With the delay spent, every later frame flips.
        delay = 0.0f;
        showNext();
    }
}

void ImageFlip::showNext() {
    const auto& active = secondary_ ? FXLayer02 : FXLayer01;
    if (active.empty()) return;
    const int n = static_cast<int>(active.size());
    counter_ = (counter_ + 1) % n;
    auto* image = getComponent<engine::ui::RawImage>();
    if (image) image->texture = active[static_cast<std::size_t>(counter_)];
    // In a second list of 4 the play ends at index 3; a list of one texture ends after a single
    // flip.
    if (onSecondary() && counter_ + 1 == n) {
        engine::Log::message(" changing to primary");
        counter_ = 0;
        secondary_ = false;
        if (image) image->uvRect = UVRect1;
    }
}

void ImageFlip::swapToSecondary() {
    if (auto* image = getComponent<engine::ui::RawImage>()) image->uvRect = UVRect2;
    engine::Log::message(" changing to secondary");
    counter_ = 0;
    secondary_ = true;
}

} // namespace hivebreak
