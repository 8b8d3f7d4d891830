#pragma once
#include <cstddef>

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

// The engine's slot of each system type: a small index given out once per type, on its first
// use, so the engine finds a system by indexing rather than by searching.
class SystemSlot {
public:
    // The slot of system type T; the same number for the whole run.
    template <typename T> static std::size_t of() {
        static const std::size_t slot = next();
        return slot;
    }

private:
    static std::size_t next();
};

} // namespace engine
