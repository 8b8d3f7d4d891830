/*
 * Holds the root object of a tree, which must not be null because name() reads through it.
 */
#include "engine/Template.h"

#include "engine/SceneObject.h"

namespace engine {

Template::Template(std::shared_ptr<SceneObject> root, std::string path) : root_(std::move(root)), path_(std::move(path)) {}

Template::~Template() = default;

const std::string& Template::name() const { return root_->name(); }

} // namespace engine
