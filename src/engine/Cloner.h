#pragma once
#include <memory>

namespace engine {

class SceneObject;

// Deep copies of object trees: every object and component is copied, and references that
// point inside the original tree are re-pointed to the copy (those pointing outside stay).
class Cloner {
public:
    // A detached copy of `original` and its descendants.
    static std::shared_ptr<SceneObject> cloneTree(const SceneObject& original);
};

} // namespace engine
