/*
 * Draws one frame of a sheet, or a flat fill when there are no frames, over the element's screen
 * rectangle. draw settles the colour and rectangle first, then hands the painter's backend a
 * single fill or blit.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

HB_COMPONENT(Image);

void Image::describe(ClassBuilder<Image>& c) {
    c.inherit<Graphic>();
    c.field("image", &Image::image).field("frame", &Image::frame).field("preserveAspect", &Image::preserveAspect);
}

Vec2 Image::nativeSize() const {
    if (!image || image->frames().empty()) return {};
    return {static_cast<float>(image->frameWidth()), static_cast<float>(image->frameHeight())};
}

void Image::draw(render::Painter& painter) {
    if (!onScreen()) return;
    render::Color8 tint = render::toColor8(drawColor());
    if (tint.a == 0) return;
    Rect r = screenRect();
    if (!image || image->frames().empty()) {
        painter.backend().fill(render::Painter::screenToTarget(r), tint, true);
        return;
    }
    if (preserveAspect) {
        Vec2 n = nativeSize();
        // The smaller ratio fits both axes: a 50x100 frame in a 200x100 rectangle gives min(4, 1)
        // = 1, so it stays 50x100 and starts 75 from the left.
        float k = std::min(r.width / n.x, r.height / n.y);
        Vec2 size{n.x * k, n.y * k};
        r = {r.x + (r.width - size.x) * 0.5f, r.y + (r.height - size.y) * 0.5f, size.x, size.y};
    }
    render::Blit b;
    // Clamped first because the result indexes frames() directly.
    b.frame = image->clampFrame(frame);
    b.source = image->frames()[static_cast<std::size_t>(b.frame)].rect;
    b.target = render::Painter::screenToTarget(r);
    b.tint = tint;
    painter.backend().blit(image.shared(), b);
}

} // namespace engine::ui
