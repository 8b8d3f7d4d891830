#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Result.h"
#include "engine/render/Backend.h"

namespace engine::render {

// PNG files of pictures: the last frame of a back end, or any RGBA pixels (sheet exports).
// Every file is written whole or not at all (engine::AtomicFile): a write that fails leaves the
// picture that was there before, or none.
class Screenshot {
public:
    // Writes the live engine's last drawn frame to `file` (the share sheet's picture), drawn
    // now when the renderer does not draw each frame; an error when no engine or renderer runs.
    static Status<> capture(const std::filesystem::path& file);
    // Writes the back end's last frame (640 x 360) to `file`, making its folder.
    static Status<> save(Backend& backend, const std::filesystem::path& file);
    // Writes `width` x `height` 0xRRGGBBAA pixels, each scaled up `scale` times (>= 1).
    static Status<> savePixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                               const std::filesystem::path& file, int scale = 1);
    // Reads a PNG back as 0xRRGGBBAA pixels (tests and tools).
    static Result<std::vector<std::uint32_t>> load(const std::filesystem::path& file, int& width, int& height);
};

} // namespace engine::render
