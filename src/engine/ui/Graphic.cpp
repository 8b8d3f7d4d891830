/*
 * Works out where a graphic sits, its colour and its place in the drawing order, then fills that
 * rectangle. The control's tint and the canvas groups are combined at draw time, so `color` itself
 * stays unchanged.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HB_COMPONENT(Graphic);

void Graphic::describe(ClassBuilder<Graphic>& c) {
    c.field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget)
        .field("rect", &Graphic::rect)
        .field("fullScreen", &Graphic::fullScreen)
        .field("order", &Graphic::order);
}

Rect Graphic::screenRect() const {
    if (fullScreen) return Canvas::rect();
    if (auto* r = object().getComponent<RectTransform>()) return r->screenRect();
    return rect;
}

bool Graphic::onScreen() const {
    return fullScreen || !object().getComponent<RectTransform>() || Canvas::of(object()) != nullptr;
}

Rgba Graphic::drawColor() const {
    // A colour alpha of 0.8, a tint of 0.5 and a group of 0.5 give 0.2.
    float a = color.a * tint.a * CanvasGroup::alphaAt(object());
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, a};
}

int Graphic::drawOrder() const {
    // Canvases far apart in order never interleave their elements.
    const Canvas* canvas = Canvas::of(object());
    // Sorting order 2 with own order 5 gives 200005. The bands stay apart while own orders lie
    // within 0..99999.
    return (canvas ? canvas->sortingOrder : 0) * 100000 + order;
}

void Graphic::draw(render::Painter& painter) {
    if (!onScreen()) return;
    render::Color8 c = render::toColor8(drawColor());
    // Only the drawing is skipped; pointer hits do not look at the colour, so an invisible graphic
    // can serve as a hit area.
    if (c.a == 0) return;
    painter.backend().fill(render::Painter::screenToTarget(screenRect()), c, true);
}

} // namespace engine::ui
