#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer(int fps) : period_(1.0 / (fps > 0 ? fps : 30)), next_(Clock::now()) {}

int FramePacer::waitForNextFrame(double pace) {
    auto now = Clock::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        now = next_;
    }
    auto period = std::chrono::duration_cast<Clock::duration>(period_ / (pace > 0.0 && pace <= 1.0 ? pace : 1.0));
    int frames = 0;
    while (next_ <= now && frames < 3) {
        next_ += period;
        ++frames;
    }
    // Further behind than that: drop the backlog and slow down instead.
    if (next_ <= now) next_ = now + period;
    return frames > 0 ? frames : 1;
}

} // namespace app
