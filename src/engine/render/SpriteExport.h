#pragma once
#include <filesystem>

#include "engine/Resources.h"
#include "engine/Result.h"

namespace engine::render {

// Writes sprite sheets as PNG pictures so the art can be looked at outside the game.
class SpriteExport {
public:
    // Every sheet under <assets>/Sprites goes to <folder>/<asset path>.png, each pixel
    // `scale` x `scale` (>= 1). Returns how many were written, or the first error (a sheet
    // that does not load names its file and line).
    static Result<int> exportAll(Resources& resources, const std::filesystem::path& folder, int scale = 1);
};

} // namespace engine::render
