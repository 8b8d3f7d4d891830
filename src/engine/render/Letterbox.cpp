/*
 * Places a picture in an output and maps output points back through that placement.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Letterbox Letterbox::fit(int width, int height, ScreenSize source) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const float sw = static_cast<float>(source.width), sh = static_cast<float>(source.height);
    float fitScale = std::min(static_cast<float>(width) / sw, static_cast<float>(height) / sh);
    Letterbox box;
    box.source = source;
    // An output of 1600 x 900 over 640 x 360 fits 2.5 times, which drops to 2 and leaves margins
    // of 160 and 90 pixels.
    box.scale = fitScale >= 1.0f ? std::floor(fitScale) : fitScale;
    int w = static_cast<int>(std::lround(sw * box.scale));
    int h = static_cast<int>(std::lround(sh * box.scale));
    box.picture = {(width - w) / 2, (height - h) / 2, w, h};
    return box;
}

std::optional<Vec2> Letterbox::toScreen(Vec2 p) const {
    float x = (p.x - static_cast<float>(picture.x)) / scale;
    float y = (p.y - static_cast<float>(picture.y)) / scale;
    if (x < 0.0f || y < 0.0f || x >= static_cast<float>(source.width) || y >= static_cast<float>(source.height))
        return std::nullopt;
    // Flips y: the top row, y 0, becomes the full source height, and the bottom edge approaches 0.
    return Vec2{x, static_cast<float>(source.height) - y};
}

} // namespace engine::render
