#pragma once

namespace engine {

// A subsystem the main loop drives around the component hooks (input, physics, drawing,
// audio). Each hook runs at the point of the frame named in Engine.h.
class System {
public:
    virtual ~System() = default;
    // Start of a frame, before any hook (input is read here).
    virtual void beginFrame() {}
    // One fixed step of `dt` seconds, after the components' fixed-step hooks (physics steps
    // and delivers contacts here).
    virtual void fixedStep(float /*dt*/) {}
    // After the late-frame hooks.
    virtual void lateFrame() {}
    // After removals and scene changes: draw the frame.
    virtual void draw() {}
    // The active scene was replaced.
    virtual void sceneChanged() {}
};

} // namespace engine
