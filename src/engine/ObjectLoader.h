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
    // Loads the template at asset path `path` (file "<path>.json" in the assets folder).
    static Result<std::shared_ptr<Template>> loadTemplate(const std::string& path, Resources& resources);
    // Loads a scene file: a detached holder object whose children are the scene's roots.
    static Result<std::shared_ptr<SceneObject>> loadScene(const std::string& path, Resources& resources);
    // Builds one object tree from parsed JSON; `file` names it in errors.
    static Result<std::shared_ptr<SceneObject>> readTree(const Json& json, const std::string& file,
                                                         Resources* resources);
    // Builds a scene's holder from parsed JSON of the scene format.
    static Result<std::shared_ptr<SceneObject>> readScene(const Json& json, const std::string& file,
                                                          Resources* resources);

private:
    static std::shared_ptr<SceneObject> readObject(const Json& json, LoadContext& ctx);
    static void readComponents(const Json& list, SceneObject& object, bool isTemplateCopy, LoadContext& ctx);
};

} // namespace engine
