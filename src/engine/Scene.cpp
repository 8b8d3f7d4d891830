/*
 * Owns the root objects of a scene and walks their trees. Roots enter through addRoot() and leave
 * through releaseRoot(), while forEach() drives the depth-first visit that a plain-name find()
 * also uses. A path search instead picks a root by its first segment and hands the rest to that
 * object.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace engine {
namespace {

std::uint64_t nextSceneId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

bool visit(SceneObject& o, const std::function<bool(SceneObject&)>& fn, bool includeInactive) {
    // Returning true skips this whole branch but lets the walk go on; false would end it
    // everywhere.
    if (!includeInactive && !o.activeInHierarchy()) return true;
    if (!fn(o)) return false;
    // Index loop: fn may add children.
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        auto child = o.children()[i];
        if (!visit(*child, fn, includeInactive)) return false;
    }
    return true;
}

} // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex), id_(nextSceneId()) {}

Scene::~Scene() {
    // Objects can outlive the scene through other shared pointers, so their link back to it is
    // cleared.
    for (auto& r : roots_) r->setSceneOfTree(nullptr);
}

void Scene::addRoot(std::shared_ptr<SceneObject> object) {
    object->setSceneOfTree(this);
    object->parent_ = nullptr;
    // Runs after the parent is cleared, since active state in the hierarchy depends on ancestors.
    object->refreshActiveInHierarchy();
    roots_.push_back(std::move(object));
}

std::shared_ptr<SceneObject> Scene::releaseRoot(SceneObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    // This copy keeps the object alive through the erase. Its scene link is left unchanged here.
    // An object that isn't a root gives nullptr.
    auto keep = *it;
    roots_.erase(it);
    return keep;
}

SceneObject* Scene::find(std::string_view nameOrPath, bool includeInactive) const {
    auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = nameOrPath.substr(0, slash);
        for (const auto& r : roots_) {
            if (r->name() != first || (!includeInactive && !r->activeInHierarchy())) continue;
            // For "A/B/C" this looks up "B/C" under each root named "A", so a failed match moves
            // on to the next root of that name.
            SceneObject* found = r->find(nameOrPath.substr(slash + 1));
            if (found && (includeInactive || found->activeInHierarchy())) return found;
        }
        return nullptr;
    }
    SceneObject* result = nullptr;
    forEach([&](SceneObject& o) {
        if (o.name() != nameOrPath) return true;
        result = &o;
        return false;
    }, includeInactive);
    return result;
}

bool Scene::forEach(const std::function<bool(SceneObject&)>& fn, bool includeInactive) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        // Holds a shared pointer, so the root survives even if fn releases it.
        auto root = roots_[i];
        if (!visit(*root, fn, includeInactive)) return false;
    }
    return true;
}

} // namespace engine
