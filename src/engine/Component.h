#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Sequence.h"
#include "engine/Value.h"

namespace engine {

class SceneObject;
class Transform;
class ClassInfo;
namespace physics {
class Collider;
struct Collision;
} // namespace physics

// Base of every game and engine component. A component lives on one scene object and is
// called by the engine through the hooks below, in the frame order documented in Engine.h.
// Each concrete class is registered once with HB_COMPONENT (see ClassInfo.h), which declares
// its configurable fields and its methods callable by name.
class Component {
public:
    Component() = default;
    // Copies the configured state only; the copy starts a fresh life (used by cloning).
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // The object this component is on; precondition: it has been added to one.
    SceneObject& object() const { return *object_; }
    // The transform of that object.
    Transform& transform() const;
    // First component of type T on the same object, or nullptr.
    template <typename T> T* getComponent() const;

    // The component's own switch. Off stops its frame hooks, not its sequences.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy of a live scene.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, in the order they first run: creation (once, when the object is first
    // active), enabled (each time it becomes active and enabled), first frame (once, before
    // the first fixed or frame step), then fixed step / frame / late frame repeatedly;
    // disabled (each time it stops being active and enabled); removal (once, at the end of the
    // frame in which it was removed, if creation ran).
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onDisable() {}
    virtual void onRemove() {}
    // Contact hooks, raised on the main thread after a physics step for both objects.
    virtual void onTriggerEnter(physics::Collider& /*other*/) {}
    virtual void onTriggerStay(physics::Collider& /*other*/) {}
    virtual void onTriggerExit(physics::Collider& /*other*/) {}
    virtual void onCollisionEnter(const physics::Collision& /*collision*/) {}

    // Starts a timed sequence hosted by this component; runs it up to its first wait.
    SequenceHandle startSequence(Sequence sequence);
    // Stops one of this component's sequences.
    void stopSequence(const SequenceHandle& handle);
    // Stops every sequence of this component.
    void stopAllSequences();

    // Calls method `name` after `delay` scaled seconds. Logs an error if there is no such method.
    void invoke(std::string_view name, float delay);
    // Calls method `name` after `firstDelay`, then every `rate` scaled seconds (rate > 0).
    void invokeRepeating(std::string_view name, float firstDelay, float rate);
    // Cancels the pending calls of `name`.
    void cancelInvoke(std::string_view name);
    // Cancels every pending call of this component.
    void cancelInvoke();
    // True while a call of `name` is pending.
    bool isInvoking(std::string_view name) const;
    // True while any call is pending.
    bool isInvoking() const;

    // Calls a registered method by name with an optional argument; a method returning a
    // Sequence is started as one. Returns false (and logs an error) if there is no such method
    // or the argument does not fit.
    bool callMethod(std::string_view name, const Value& argument = {});
    // True if the class registered a method of that name.
    bool hasMethod(std::string_view name) const;
    // The registered class of this component, or nullptr for an unregistered class.
    const ClassInfo* classInfo() const;
    // The registered class name, or "Component".
    std::string_view className() const;

    // A weak handle to this component (empty before it is added to an object).
    std::weak_ptr<Component> weakSelf() const { return self_; }

private:
    friend class SceneObject;
    friend class ComponentRunner;

    SceneObject* object_ = nullptr;
    std::weak_ptr<Component> self_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool removed_ = false;
    std::size_t liveIndex_ = static_cast<std::size_t>(-1);
};

} // namespace engine

#include "engine/SceneObject.h"

template <typename T> T* engine::Component::getComponent() const { return object_->getComponent<T>(); }
