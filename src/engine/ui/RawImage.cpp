/*
 * Draws the part of a sheet chosen by uvRect over the element's screen rectangle. sourcePixels
 * turns the fractions into whole sheet pixels, and draw blits them unless nothing would show.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

HB_COMPONENT(RawImage);

void RawImage::describe(ClassBuilder<RawImage>& c) {
    c.inherit<Graphic>();
    c.field("texture", &RawImage::texture).field("uvRect", &RawImage::uvRect);
}

render::PixelRect RawImage::sourcePixels() const {
    if (!texture) return {};
    const float w = static_cast<float>(texture->pixelWidth()), h = static_cast<float>(texture->pixelHeight());
    // Edges are rounded rather than sizes, so neighbouring uv rectangles share a border: 0.5 of
    // 101 pixels is 51 for both.
    auto px = [](float v, float size) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * size)); };
    int x0 = px(uvRect.x, w), x1 = px(uvRect.xMax(), w);
    // Texture coordinates grow upward, sheet rows downward.
    int y0 = px(1.0f - uvRect.yMax(), h), y1 = px(1.0f - uvRect.y, h);
    // On a sheet 64 high, uvRect y 0.75 with height 0.25 gives rows 0 to 16, the top quarter.
    return {x0, y0, x1 - x0, y1 - y0};
}

void RawImage::draw(render::Painter& painter) {
    if (!onScreen()) return;
    render::Color8 tint = render::toColor8(drawColor());
    render::PixelRect src = sourcePixels();
    // A uvRect wholly off the sheet clamps to zero size and ends here.
    if (!texture || tint.a == 0 || src.w <= 0 || src.h <= 0) return;
    render::Blit b;
    b.source = src;
    b.target = render::Painter::screenToTarget(screenRect());
    b.tint = tint;
    painter.backend().blit(texture.shared(), b);
}

} // namespace engine::ui
