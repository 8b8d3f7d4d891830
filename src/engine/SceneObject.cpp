/*
 * Keeps the tree of scene objects consistent: parent and child links, the scene pointer of a whole
 * subtree, the cached activeInHierarchy_ flag and the back pointers of components. Ownership runs
 * down through shared_ptr lists, while the links back up are raw pointers, so a change to one side
 * needs the matching change to the other. Reparenting and adoption update the links first, then
 * the cached flag, and tell the ComponentRunner last, so that it sees the finished tree.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ComponentRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// Null for an object outside a scene or when no engine exists; callers then skip the hooks.
ComponentRunner* liveRunner(const SceneObject& o) {
    return (o.scene() && Engine::exists()) ? &Engine::instance().runner() : nullptr;
}

} // namespace

std::shared_ptr<SceneObject> SceneObject::create(std::string name) {
    return std::make_shared<SceneObject>(std::move(name));
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(*this) {}

// Children and components are shared, so someone else may keep them alive past this point.
// Clearing their raw back pointers stops them from reaching a destroyed object.
SceneObject::~SceneObject() {
    for (auto& c : components_) c->object_ = nullptr;
    for (auto& child : children_) child->parent_ = nullptr;
}

bool SceneObject::setTag(std::string_view name) {
    auto t = Tags::table().find(name);
    if (!t) return false;
    tag_ = *t;
    return true;
}

bool SceneObject::compareTag(std::string_view name) const { return Tags::table().name(tag_) == name; }

void SceneObject::refreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be refreshed first; the recursion goes
    // top down for that reason.
    activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    for (auto& c : children_) c->refreshActiveInHierarchy();
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    bool before = activeInHierarchy_;
    refreshActiveInHierarchy();
    // Under an inactive parent the object's own flag can change while the effective state stays
    // false, and then the runner is not told.
    if (before != activeInHierarchy_) {
        if (ComponentRunner* runner = liveRunner(*this)) runner->activationChanged(*this, activeInHierarchy_);
    }
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Walks one name per step, skipping empty parts and ".", so "./Panel//Left" equals "Panel/Left"
// and an empty path gives this object. Among children of the same name the first is taken, with no
// return to try the others.
SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const SceneObject* next = nullptr;
        for (const auto& c : current->children_)
            if (c->name_ == part) { next = c.get(); break; }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::size_t SceneObject::siblingIndex() const {
    // A detached root has no sibling list; the search then finds no match and the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots() : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

bool SceneObject::isChildOf(const SceneObject& other) const {
    // Starts at this object itself, which is how setParent() also refuses to make an object its
    // own parent.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    // A cycle would make the upward loops in root() and isChildOf() endless.
    if (newParent && newParent->isChildOf(*this)) {
        Log::error("cannot make '" + name_ + "' a child of its own descendant '" + newParent->name_ + "'");
        return;
    }
    // World values must be read while the old parent link is still in place.
    Vec3 worldPos = transform_.position();
    Quaternion worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();

    // Holds a reference across the move, since the owner's list may have had the last one.
    std::shared_ptr<SceneObject> self;
    if (parent_) self = parent_->releaseChild(*this);
    else if (scene_) self = scene_->releaseRoot(*this);
    else self = shared_from_this();

    Scene* oldScene = scene_;
    bool wasActive = activeInHierarchy_;
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(self);
        setSceneOfTree(newParent->scene_);
    } else if (oldScene) {
        oldScene->addRoot(self);
    } else {
        parent_ = nullptr;
    }

    if (keepWorldPosition) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        // Local scale is world scale divided by the parent's: world 6 under parent 2 gives local
        // 3. A zero parent axis keeps the world value instead of dividing by zero.
        Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }

    refreshActiveInHierarchy();
    if (!Engine::exists()) return;
    ComponentRunner& runner = Engine::instance().runner();
    // A tree entering a scene from outside is attached whole; one that already had a scene only
    // reports a change of its active state.
    if (!oldScene && scene_) {
        runner.attachTree(*this);
    } else if (scene_ && wasActive != activeInHierarchy_) {
        runner.activationChanged(*this, activeInHierarchy_);
    }
}

Component* SceneObject::addComponent(std::string_view className) {
    const ClassInfo* info = ComponentRegistry::find(className);
    if (!info) {
        Log::error("unknown component class '" + std::string(className) + "'");
        return nullptr;
    }
    return addComponent(info->create());
}

Component* SceneObject::addComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The links are set and the component is stored before the runner hears of it, because
    // attaching can start its hooks.
    raw->object_ = this;
    raw->self_ = component;
    components_.push_back(std::move(component));
    if (ComponentRunner* runner = liveRunner(*this)) runner->attachComponent(*raw);
    return raw;
}

void SceneObject::remove() {
    if (removalPending_) return;
    if (ComponentRunner* runner = liveRunner(*this)) runner->requestRemoval(*this);
    else if (parent_) parent_->releaseChild(*this); // a template's object goes at once
}

void SceneObject::adoptChild(std::shared_ptr<SceneObject> child) {
    child->parent_ = this;
    // The reference stays valid after the move below, as the list then owns the object.
    SceneObject& c = *child;
    children_.push_back(std::move(child));
    c.refreshActiveInHierarchy();
    if (scene_ && !c.scene_) {
        c.setSceneOfTree(scene_);
        if (Engine::exists()) Engine::instance().runner().attachTree(c);
    }
}

std::shared_ptr<SceneObject> SceneObject::releaseChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    // This copy keeps the child alive through the erase. Its scene_ is left unchanged, and a null
    // result means it was not a child here.
    auto keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    return keep;
}

void SceneObject::setSceneOfTree(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneOfTree(scene);
}

} // namespace engine
