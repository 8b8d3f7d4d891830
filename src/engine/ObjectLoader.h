#pragma once
#include <memory>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/Result.h"

namespace engine {

class Resources;
class SceneObject;
class Template;
class LoadContext;

// Builds detached object trees from JSON (the template and scene formats in docs/data-formats.md).
// Every error is reported with file, JSON path and reason; nothing is half-applied to a scene.
class ObjectLoader {
public:
    // Most levels of objects in a tree, the root's level and a template copy's included
    // (the game's deepest tree has 7); deeper nesting is a load error.
    static constexpr int kMaxDepth = 64;

    // Loads the template at asset path `path` (file "<path>.json" in the assets folder).
    static Result<std::shared_ptr<Template>> loadTemplate(const std::string& path, Resources& resources);
    // Loads a scene file: a detached holder object whose children are the scene's roots.
    static Result<std::shared_ptr<SceneObject>> loadScene(const std::string& path, Resources& resources);
    // Builds one object tree from parsed JSON; `file` names it in errors. No exception
    // leaves these four.
    static Result<std::shared_ptr<SceneObject>> readTree(const Json& json, const std::string& file,
                                                         Resources* resources);
    // Builds a scene's holder from parsed JSON of the scene format.
    static Result<std::shared_ptr<SceneObject>> readScene(const Json& json, const std::string& file,
                                                          Resources* resources);

private:
    // Reads the object at `level` (1: a root) and its children.
    static std::shared_ptr<SceneObject> readObject(const Json& json, int level, LoadContext& ctx);
    static Result<std::shared_ptr<SceneObject>> readSceneObjects(const Json& json, const std::string& file,
                                                                 Resources* resources);
    static void readComponents(const Json& list, SceneObject& object, bool isTemplateCopy, LoadContext& ctx);
};

} // namespace engine
