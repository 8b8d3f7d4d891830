#pragma once
#include <memory>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/Resources.h"
#include "engine/Result.h"
#include "engine/anim/AnimationController.h"

namespace engine::anim {

// Reads animation controllers (docs/sprites.md, "Animation controllers").
class AnimationControllerLoader {
public:
    // Reads a controller from parsed JSON; `file` names it in errors. Sheets are loaded
    // through `resources`.
    static Result<std::shared_ptr<AnimationController>> read(const Json& json, const std::string& file,
                                                             Resources& resources);
    // The loader registered with Resources: reads assets/<path>.json.
    static Result<std::shared_ptr<AnimationController>> load(const std::string& path, Resources& resources);
};

} // namespace engine::anim
