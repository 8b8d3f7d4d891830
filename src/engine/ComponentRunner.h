#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Scheduler;
class SceneObject;

// Runs the lifecycle of every component in a live scene: creation, enabled, first frame,
// the per-step hooks, disabled and removal, with the rules documented in Engine.h.
class ComponentRunner {
public:
    explicit ComponentRunner(Scheduler& scheduler) : scheduler_(scheduler) {}
    ComponentRunner(const ComponentRunner&) = delete;
    ComponentRunner& operator=(const ComponentRunner&) = delete;

    // A tree just entered a live scene: registers its components and runs creation and
    // enabled hooks of the active ones, object by object, depth first.
    void attachTree(SceneObject& root);
    // A component was added to a live object.
    void attachComponent(Component& component);
    // `object` became active or inactive in the hierarchy (its flags are already updated).
    void activationChanged(SceneObject& object, bool nowActive);
    // A component's own switch changed.
    void enabledChanged(Component& component);

    // Runs the first-frame hook of components that are due one.
    void runStarts();
    // Per-step hooks of every started, active and enabled component.
    void fixedStep();
    void frame();
    void lateFrame();

    // Removal at the end of the frame.
    void requestRemoval(SceneObject& object);
    void requestRemoval(Component& component);
    // Carries out the removals asked for (and those asked for meanwhile).
    void processRemovals();
    // Runs removal hooks for a whole tree now and detaches it (scene unload).
    void tearDownTree(SceneObject& root);

    // Components currently registered.
    std::size_t liveCount() const { return live_.size() - holes_; }
    // Told of every component as it joins (true) or leaves (false) a live scene, active or
    // not; one listener at a time (the renderer keeps its drawables by it), nullptr for none.
    void setMembershipListener(std::function<void(Component&, bool)> listener) { listener_ = std::move(listener); }

private:
    template <typename Hook> void forEachRunning(Hook hook);
    void bringUp(Component& c);
    void bringDown(Component& c, bool objectOff);
    void registerComponent(Component& c);
    void unregisterComponent(Component& c);
    void tearDownComponent(Component& c);
    void tearDownObject(SceneObject& o);
    void compact();

    Scheduler& scheduler_;
    std::vector<Component*> live_;
    std::size_t holes_ = 0;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<SceneObject>> pendingObjectRemovals_;
    std::vector<std::weak_ptr<Component>> pendingComponentRemovals_;
    std::function<void(Component&, bool)> listener_;
};

} // namespace engine
