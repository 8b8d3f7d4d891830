#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Tags.h"
#include "engine/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of a scene: name, tag, layer, active flag, transform, ordered children, components.
// Objects are always held by shared_ptr (make one with SceneObject::create); a parent owns its
// children and a scene owns its roots. An object outside any scene is part of a template and
// runs no hooks.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    // A new detached object (not in a scene until attached or instantiated).
    static std::shared_ptr<SceneObject> create(std::string name = "Object");

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Tag tag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag; }
    // Sets the tag by name; false (and unchanged) if the name is not in the tag table.
    bool setTag(std::string_view name);
    // True if the tag's name is exactly `name`.
    bool compareTag(std::string_view name) const;
    // Physics layer index, 0..31.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = (layer >= 0 && layer < 32) ? layer : 0; }

    // The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switches the object on or off; off stops its hooks, sequences and delayed calls and
    // those of its children.
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // The parent, or nullptr for a root.
    SceneObject* parent() const { return parent_; }
    // Moves under `parent` (nullptr: make it a root of its scene) as the last child. With
    // keepWorldPosition the world position, rotation and scale stay as they were.
    void setParent(SceneObject* parent, bool keepWorldPosition = true);
    // Children in order.
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // Child by index, or nullptr when out of range.
    SceneObject* child(std::size_t index) const;
    // Descendant by relative path of names ("Panel/Left"), active or not; nullptr if none.
    SceneObject* find(std::string_view path) const;
    // Index among the parent's children (or the scene's roots).
    std::size_t siblingIndex() const;
    // True if this is `other` or one of its descendants.
    bool isChildOf(const SceneObject& other) const;
    // The top of this object's tree.
    SceneObject& root();

    // Components in the order they were added.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    // First component of type T (exact or derived), or nullptr.
    template <typename T> T* getComponent() const;
    // All components of type T on this object.
    template <typename T> std::vector<T*> getComponents() const;
    // First T on this object or its descendants (depth first); inactive ones only if asked.
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const;
    // Every T on this object and its descendants.
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // First T on this object or its parents.
    template <typename T> T* getComponentInParent() const;
    // Adds a new component of type T; if the object is live its hooks start at once.
    template <typename T, typename... Args> T* addComponent(Args&&... args);
    // Adds a component of a registered class by name; nullptr if the class is unknown.
    Component* addComponent(std::string_view className);
    // Adds an existing component (internal; used by loaders and cloning).
    Component* addComponent(std::shared_ptr<Component> component);

    // Removes the object (and its children) at the end of the frame.
    void remove();
    // True once removal was asked for.
    bool removalPending() const { return removalPending_; }
    // The scene the object is in, or nullptr if detached.
    Scene* scene() const { return scene_; }

    // Appends a detached child (internal: loaders and cloning).
    void adoptChild(std::shared_ptr<SceneObject> child);
    // Takes a child out of this object's list (internal).
    std::shared_ptr<SceneObject> releaseChild(SceneObject& child);

private:
    friend class ComponentRunner;
    friend class Scene;

    template <typename T> void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    void refreshActiveInHierarchy();
    void setSceneOfTree(Scene* scene);

    std::string name_;
    Tag tag_ = Tags::untagged;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removalPending_ = false;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

template <typename T> T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T> std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <typename T> T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <typename T, typename... Args> T* SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    addComponent(std::shared_ptr<Component>(std::move(c)));
    return raw;
}

} // namespace engine
