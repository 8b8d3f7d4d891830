#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

HB_COMPONENT(Graphic);

void Graphic::describe(ClassBuilder<Graphic>& c) {
    c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

Rgba Graphic::drawColor() const {
    float a = color.a * tint.a * CanvasGroup::alphaAt(object());
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, a};
}

} // namespace engine::ui
