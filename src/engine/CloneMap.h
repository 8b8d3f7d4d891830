#pragma once
#include <unordered_map>

namespace engine {

class Component;
class SceneObject;

// Originals to copies, filled while a tree is cloned; references that point into the
// original tree are re-pointed through it.
struct CloneMap {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

} // namespace engine
