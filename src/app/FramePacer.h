#pragma once
#include <chrono>

namespace app {

// Paces the window loop to a target frame rate: sleeps the rest of each frame, catches up
// at most a couple of frames after a hitch, and otherwise lets the game slow down.
class FramePacer {
public:
    // `fps` > 0: frames per second to keep.
    explicit FramePacer(int fps);
    // Waits until the next frame is due, frames coming `pace` times as often as the frame
    // rate (0 < pace <= 1); returns how many frames to run now (1 normally, up to 3 to catch up).
    int waitForNextFrame(double pace = 1.0);
    // Seconds per frame.
    float frameTime() const { return static_cast<float>(period_.count()); }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> period_;
    Clock::time_point next_;
};

} // namespace app
