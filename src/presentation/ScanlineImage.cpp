#include "presentation/ScanlineImage.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace hivebreak {

HB_COMPONENT(ScanlineImage);

void ScanlineImage::describe(engine::ClassBuilder<ScanlineImage>& c) {
    c.inherit<engine::ui::Graphic>();
    c.field("period", &ScanlineImage::period);
}

void ScanlineImage::draw(engine::render::Painter& painter) {
    if (!onScreen()) return;
    const engine::render::Color8 c = engine::render::toColor8(drawColor());
    if (c.a == 0) return;
    const engine::render::PixelRect area = engine::render::Painter::screenToTarget(screenRect());
    const int step = std::max(period, 2);
    // Counted from the screen's top row, so the lines keep their place as panels move.
    for (int y = area.y + ((1 - area.y) % step + step) % step; y < area.y + area.h; y += step)
        painter.backend().fill({area.x, y, area.w, 1}, c, true);
}

} // namespace hivebreak
