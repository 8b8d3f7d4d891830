#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Letterbox Letterbox::fit(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    float fitScale = std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
    Letterbox box;
    box.scale = fitScale >= 1.0f ? std::floor(fitScale) : fitScale;
    int w = static_cast<int>(std::lround(kReferenceWidth * box.scale));
    int h = static_cast<int>(std::lround(kReferenceHeight * box.scale));
    box.picture = {(width - w) / 2, (height - h) / 2, w, h};
    return box;
}

std::optional<Vec2> Letterbox::toScreen(Vec2 p) const {
    float x = (p.x - static_cast<float>(picture.x)) / scale;
    float y = (p.y - static_cast<float>(picture.y)) / scale;
    if (x < 0.0f || y < 0.0f || x >= kReferenceWidth || y >= kReferenceHeight) return std::nullopt;
    return Vec2{x, static_cast<float>(kReferenceHeight) - y};
}

} // namespace engine::render
