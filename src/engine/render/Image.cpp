/*
 * Draws a user-interface picture: its rectangle is mapped to target pixels, then sent to the back
 * end as a sheet frame or a flat fill.
 */
#include "engine/render/Image.h"

#include "engine/Engine.h"

namespace engine::render {

HB_COMPONENT(Image);

void Image::describe(ClassBuilder<Image>& c) {
    c.field("image", &Image::image).field("frame", &Image::frame).field("color", &Image::color);
    c.field("rect", &Image::rect).field("fullScreen", &Image::fullScreen).field("order", &Image::order);
}

void Image::draw(Painter& painter) {
    Color8 tint = toColor8(color);
    // Tested on the rounded byte, so an alpha below about 0.002 skips the draw too.
    if (tint.a == 0) return;
    Rect r = fullScreen ? Rect{0.0f, 0.0f, kReferenceWidth, kReferenceHeight} : rect;
    PixelRect target = Painter::screenToTarget(r);
    if (!image || image->frames().empty()) {
        painter.backend().fill(target, tint, true);
        return;
    }
    Blit b;
    b.source = image->frame(frame).rect;
    b.target = target;
    b.tint = tint;
    painter.backend().blit(image.shared(), b);
}

} // namespace engine::render
