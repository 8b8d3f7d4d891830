#pragma once
#include <cstdint>

namespace engine {

// The game clock. One per engine; read it through Engine::time() or the static shortcuts
// that game code uses. Seconds throughout.
class Time {
public:
    // Scaled length of the current frame (0 while the time scale is 0); inside a fixed step,
    // the fixed step length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real length of the current frame, whatever the time scale.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the start (advances by deltaTime each frame).
    double time() const { return time_; }
    // Unscaled seconds since the start.
    double unscaledTime() const { return unscaledTime_; }
    // Multiplier applied to frame time; 0 pauses scaled time, fixed steps and delayed calls.
    float timeScale() const { return timeScale_; }
    // Sets the multiplier; negative values are taken as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    // How fast the frames go by against the clock in a window: 1 real time, 0.8 a fifth slower.
    // The frames stay whole and of their fixed length, so the game plays exactly as at full
    // pace; only the wait between them grows. Values outside [0.1, 1] are taken as 1.
    float pace() const { return pace_; }
    void setPace(float pace) { pace_ = pace >= 0.1f && pace <= 1.0f ? pace : 1.0f; }
    // Length of one fixed physics step (scaled seconds); > 0.
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Sets the fixed step length; values <= 0 are ignored.
    void setFixedDeltaTime(float step) { if (step > 0.0f) fixedDeltaTime_ = step; }
    // Frames finished since the start (0 during the first frame).
    std::int64_t frameCount() const { return frameCount_; }
    // The frame rate the game asks for (frames per second; -1 = as fast as possible).
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Vertical sync setting the game asks for (0 = off).
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int n) { vSyncCount_ = n < 0 ? 0 : n; }
    // True while the engine runs fixed steps (deltaTime then reads fixedDeltaTime).
    bool inFixedStep() const { return inFixedStep_; }

    // Main loop only: starts a frame of `unscaledDt` real seconds.
    void beginFrame(float unscaledDt);
    // Main loop only: marks the frame done.
    void endFrame() { ++frameCount_; }
    // Main loop only: entering and leaving the fixed-step phase.
    void setInFixedStep(bool on) { inFixedStep_ = on; }
    // Main loop only: the scaled frame time outside fixed steps.
    float frameDeltaTime() const { return deltaTime_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    float pace_ = 1.0f;
    float fixedDeltaTime_ = 1.0f / 60.0f;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 30;
    int vSyncCount_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
