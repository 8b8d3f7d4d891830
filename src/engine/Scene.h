#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// One loaded scene: its name, its index in the scene table and its root objects.
// The engine keeps the active scene and a scene of persistent objects that survive changes.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // Index in the scene table; -1 for a scene not from the table.
    int buildIndex() const { return buildIndex_; }
    // A number no other scene of this run has (pools and caches key on it).
    std::uint64_t id() const { return id_; }

    // Root objects in order.
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
    // Makes `object` (detached or just released) a root of this scene (internal).
    void addRoot(std::shared_ptr<SceneObject> object);
    // Takes a root out of the scene (internal).
    std::shared_ptr<SceneObject> releaseRoot(SceneObject& object);
    // Object by name, or by path "Root/Child/Grandchild"; active objects only unless asked.
    SceneObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    // Calls `fn` for every object, depth first in order; stops early if fn returns false.
    bool forEach(const std::function<bool(SceneObject&)>& fn, bool includeInactive) const;

private:
    std::string name_;
    int buildIndex_;
    std::uint64_t id_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

} // namespace engine
