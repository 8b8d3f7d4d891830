#include "presentation/ScanlineImage.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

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
    // Only the rows on the screen: a rectangle of any size costs at most a screen of lines.
    const long long top = std::max<long long>(area.y, 0);
    const long long bottom = std::min<long long>(static_cast<long long>(area.y) + area.h, engine::render::Screen::current().height);
    // Counted from the screen's top row, so the lines keep their place as panels move.
    for (long long y = top + ((1 - top) % step + step) % step; y < bottom; y += step)
        painter.backend().fill({area.x, static_cast<int>(y), area.w, 1}, c, true);
}

} // namespace hivebreak
