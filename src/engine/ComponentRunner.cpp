/*
 * Takes each component from joining a live scene to leaving it, with flags on the component
 * recording which hooks have already run. Joining gives it a slot in `live_` and, if its object is
 * active, runs creation and queues it for a first-frame hook; the step hooks then walk `live_` and
 * skip whatever has not started. Removal requests only queue up until `processRemovals`, which
 * tears down, detaches and finally compacts. Hooks may change the scene at nearly every point, so
 * loops here work on copies or by index, and leaving components turn into null slots instead of
 * shifting the others.
 */
#include "engine/ComponentRunner.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"

namespace engine {
namespace {

// Lists a parent before its children. The shared pointers keep every listed object alive while
// hooks rearrange or release parts of the tree.
void collectTree(SceneObject& o, std::vector<std::shared_ptr<SceneObject>>& out) {
    out.push_back(o.shared_from_this());
    for (const auto& c : o.children()) collectTree(*c, out);
}

} // namespace

void ComponentRunner::registerComponent(Component& c) {
    // A set index means already registered, so a component reached by two routes, such as a hook
    // adding one during `attachTree`, gets one slot and one listener call.
    if (c.liveIndex_ != static_cast<std::size_t>(-1)) return;
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    if (listener_) listener_(c, true);
}

void ComponentRunner::unregisterComponent(Component& c) {
    if (c.liveIndex_ == static_cast<std::size_t>(-1)) return;
    // Nulling the slot keeps the other indices valid and lets a pass that is under way carry on.
    live_[c.liveIndex_] = nullptr;
    c.liveIndex_ = static_cast<std::size_t>(-1);
    ++holes_;
    if (listener_) listener_(c, false);
}

void ComponentRunner::bringUp(Component& c) {
    if (c.removed_ || !c.object_ || !c.object_->activeInHierarchy()) return;
    if (!c.created_) {
        // Set before the hook, so a creation hook that toggles its own switch and re-enters here
        // cannot run creation twice. `enabled_` is not consulted: a switched-off component on an
        // active object is still created.
        c.created_ = true;
        pendingStart_.push_back(c.self_);
        c.onCreate();
    }
    // The creation hook may have switched things off again.
    if (c.enabled_ && !c.enableNotified_ && !c.removed_ && c.object_ && c.object_->activeInHierarchy()) {
        c.enableNotified_ = true;
        c.onEnable();
    }
}

void ComponentRunner::bringDown(Component& c, bool objectOff) {
    if (c.enableNotified_) {
        // Cleared first, so a disabled hook that switches things off again is not notified a
        // second time.
        c.enableNotified_ = false;
        c.onDisable();
    }
    if (objectOff) {
        scheduler_.stopAll(c);
        scheduler_.cancelAll(c);
    }
}

void ComponentRunner::attachTree(SceneObject& root) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    collectTree(root, objects);
    // The whole tree is registered before the first hook runs, so the listener already knows every
    // component a hook might reach.
    for (auto& o : objects)
        for (auto& c : o->components()) registerComponent(*c);
    for (auto& o : objects) {
        // Tested per object at its turn, because hooks of earlier objects may have switched this
        // one off or taken it out of the scene.
        if (!o->activeInHierarchy() || !o->scene()) continue;
        auto comps = o->components(); // hooks may add components
        for (auto& c : comps) bringUp(*c);
    }
}

void ComponentRunner::attachComponent(Component& c) {
    registerComponent(c);
    bringUp(c);
}

void ComponentRunner::activationChanged(SceneObject& object, bool nowActive) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    collectTree(object, objects);
    for (auto& o : objects) {
        // Children that are off themselves did not change.
        if (o->activeInHierarchy() != nowActive) continue;
        auto comps = o->components();
        for (auto& c : comps) {
            if (nowActive) bringUp(*c);
            else bringDown(*c, true);
        }
    }
}

void ComponentRunner::enabledChanged(Component& c) {
    if (c.enabled_) bringUp(c);
    else bringDown(c, false);
}

void ComponentRunner::runStarts() {
    // Index loop: a first-frame hook may create objects that are due one too.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        auto c = pendingStart_[i].lock();
        if (!c || c->removed_ || c->started_) continue;
        // Stays queued: a component that is off now gets its first-frame hook in a later call,
        // once it is active.
        if (!c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->onStart();
    }
    std::erase_if(pendingStart_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->removed_ || c->started_;
    });
}

template <typename Hook> void ComponentRunner::forEachRunning(Hook hook) {
    // The count is fixed up front, so components joining during the pass are not visited; slots
    // are re-read by index because joining can reallocate `live_`.
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) hook(*c);
    }
}

void ComponentRunner::fixedStep() { forEachRunning([](Component& c) { c.onFixedStep(); }); }
void ComponentRunner::frame() { forEachRunning([](Component& c) { c.onFrame(); }); }
void ComponentRunner::lateFrame() { forEachRunning([](Component& c) { c.onLateFrame(); }); }

void ComponentRunner::requestRemoval(SceneObject& object) {
    if (object.removalPending_) return;
    object.removalPending_ = true;
    pendingObjectRemovals_.push_back(object.weak_from_this());
}

void ComponentRunner::requestRemoval(Component& component) {
    if (component.removed_) return;
    // Asking twice queues two entries; the second is skipped in `processRemovals` because
    // `removed_` is set by then.
    pendingComponentRemovals_.push_back(component.self_);
}

void ComponentRunner::tearDownComponent(Component& c) {
    if (c.removed_) return;
    // Runs while `removed_` is still false, so the disabled hook comes before the removal hook.
    // Setting the flag next makes `bringUp` refuse the component from then on, even if its removal
    // hook switches it on.
    bringDown(c, true);
    c.removed_ = true;
    if (c.created_) c.onRemove();
    scheduler_.forget(c);
    unregisterComponent(c);
}

void ComponentRunner::tearDownObject(SceneObject& o) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    collectTree(o, objects);
    for (auto& obj : objects) {
        obj->removalPending_ = true;
        auto comps = obj->components();
        for (auto& c : comps) tearDownComponent(*c);
    }
    // Cleared only after all hooks have run, so they can still reach their scene. The null scene
    // also tells `processRemovals` to skip descendants that were queued separately.
    for (auto& obj : objects) obj->scene_ = nullptr;
}

void ComponentRunner::tearDownTree(SceneObject& root) {
    // Releasing the root may drop its last other owner, and `tearDownObject` clears the scene
    // pointer, so both are saved first.
    auto keep = root.shared_from_this();
    Scene* scene = root.scene();
    tearDownObject(root);
    if (root.parent()) root.parent()->releaseChild(root);
    else if (scene) scene->releaseRoot(root);
}

void ComponentRunner::processRemovals() {
    // Removal hooks may ask for more removals; keep going until none are left.
    while (!pendingObjectRemovals_.empty() || !pendingComponentRemovals_.empty()) {
        // The batch is moved out so that requests made by hooks land in the member list, not in
        // the one being walked; the outer loop picks them up.
        auto components = std::move(pendingComponentRemovals_);
        pendingComponentRemovals_.clear();
        for (auto& w : components) {
            auto c = w.lock();
            if (!c || c->removed_) continue;
            tearDownComponent(*c);
            if (SceneObject* o = c->object_) {
                auto& list = o->components_;
                list.erase(std::remove(list.begin(), list.end(), c), list.end());
                c->object_ = nullptr;
            }
        }
        auto objects = std::move(pendingObjectRemovals_);
        pendingObjectRemovals_.clear();
        for (auto& w : objects) {
            auto o = w.lock();
            if (!o || !o->scene()) continue; // gone with a parent already
            tearDownTree(*o);
        }
    }
    compact();
}

void ComponentRunner::compact() {
    // Compacts once at least a quarter of the slots are empty: with 100 slots, 24 holes stay (96 <
    // 100) and 25 are closed.
    if (holes_ == 0 || holes_ * 4 < live_.size()) return;
    std::size_t j = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (!live_[i]) continue;
        // Keeps the order of the survivors: A, null, B becomes A, B, with B's index going from 2
        // to 1.
        live_[j] = live_[i];
        live_[j]->liveIndex_ = j;
        ++j;
    }
    live_.resize(j);
    holes_ = 0;
}

} // namespace engine
