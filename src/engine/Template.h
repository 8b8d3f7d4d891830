#pragma once
#include <memory>
#include <string>

namespace engine {

class SceneObject;

// A template: an object tree kept out of any scene, copied into scenes on demand.
// Changing the tree changes every later copy.
class Template {
public:
    // Wraps a detached tree; `path` is the asset path it came from ("" if made in code).
    Template(std::shared_ptr<SceneObject> root, std::string path);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    // The top object of the tree.
    SceneObject& root() const { return *root_; }
    // The root's name.
    const std::string& name() const;
    const std::string& path() const { return path_; }

private:
    std::shared_ptr<SceneObject> root_;
    std::string path_;
};

} // namespace engine
