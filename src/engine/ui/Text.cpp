#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextService.h"

namespace engine::ui {

HB_COMPONENT(Text);

void Text::describe(ClassBuilder<Text>& c) {
    c.inherit<Graphic>();
    c.field("text", &Text::text)
        .field("font", &Text::font)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("lineSpacing", &Text::lineSpacing)
        .field("outline", &Text::outline)
        .field("outlineColor", &Text::outlineColor)
        .field("shadow", &Text::shadow)
        .field("shadowColor", &Text::shadowColor);
}

TextStyle Text::style() const {
    TextStyle s;
    s.font = font;
    s.size = fontSize;
    s.color = Rgba::white(); // tinted at draw time, so colour changes reuse the picture
    int column = static_cast<int>(alignment) % 3;
    s.align = column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
    s.wrapWidth = wrap ? static_cast<int>(screenRect().width) : 0;
    s.lineSpacing = lineSpacing;
    s.outline = outline;
    s.outlineColor = outlineColor;
    s.shadow = shadow;
    s.shadowColor = shadowColor;
    return s;
}

void Text::draw(render::Painter& painter) {
    if (!onScreen()) return;
    Rgba c = drawColor();
    if (text.empty() || c.a <= 0.0f) return;
    TextStyle s = style();
    // Outline and shadow keep their own colours: draw the picture untinted but for the
    // letters' colour, which needs its own picture then.
    if (outline || shadow) s.color = Rgba{color.r * tint.r, color.g * tint.g, color.b * tint.b, 1.0f};
    auto sheet = TextService::instance().sheet(text, s);
    if (!sheet) return;
    Rect r = screenRect();
    // The letters grow with the element's scale (and its parents').
    const auto* layout = object().getComponent<RectTransform>();
    const float own = layout ? layout->localRect().height : 0.0f;
    float k = own > 0.0f ? r.height / own : 1.0f;
    if (std::abs(k - 1.0f) < 1e-4f) k = 1.0f;
    const float w = static_cast<float>(sheet->pixelWidth()) * k, h = static_cast<float>(sheet->pixelHeight()) * k;
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    render::Blit b;
    b.source = {0, 0, sheet->pixelWidth(), sheet->pixelHeight()};
    b.frame = 0; // a text is a one-frame sheet
    b.target = render::Painter::screenToTarget({std::floor(x), std::floor(y), w, h});
    b.tint = render::toColor8((outline || shadow) ? Rgba{1, 1, 1, c.a} : c);
    painter.backend().blit(sheet, b);
}

} // namespace engine::ui
