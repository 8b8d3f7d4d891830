#pragma once
#include <cstdint>
#include <vector>

namespace engine::ui {

// A rendered text: straight RGBA pixels (0xRRGGBBAA), row by row from the top.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // The pixel at (x, y) from the top left; 0 outside.
    std::uint32_t at(int x, int y) const {
        return (x < 0 || y < 0 || x >= width || y >= height) ? 0u : pixels[static_cast<std::size_t>(y * width + x)];
    }
};

} // namespace engine::ui
