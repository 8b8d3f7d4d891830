#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

// A reference to a scene object that reads as empty once the object is gone.
// As a configured field it is written as the object's path inside the same tree.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* object) : ptr_(object ? object->weak_from_this() : std::weak_ptr<SceneObject>{}) {}
    // The object, or nullptr if unset or removed.
    SceneObject* get() const { return ptr_.lock().get(); }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    std::weak_ptr<SceneObject> ptr_;
};

// A reference to a component of type T, empty once it is gone.
// As a configured field it is written as the path of the object that carries it.
template <typename T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : ptr_(component ? component->weakSelf() : std::weak_ptr<Component>{}) {}
    // The component, or nullptr if unset or removed.
    T* get() const { return static_cast<T*>(ptr_.lock().get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ComponentRef& o) const { return get() == o.get(); }
    // Untyped access for cloning.
    Component* untyped() const { return ptr_.lock().get(); }
    void setUntyped(Component* c) { ptr_ = c ? c->weakSelf() : std::weak_ptr<Component>{}; }

private:
    std::weak_ptr<Component> ptr_;
};

} // namespace engine
