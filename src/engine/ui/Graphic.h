#pragma once
#include "engine/ClassInfo.h"
#include "engine/Rect.h"
#include "engine/Rgba.h"
#include "engine/render/Drawable.h"

namespace engine::ui {

// Base of every visible user-interface element (image, raw image, text), drawn in screen
// pixels over the world. It sits where its RectTransform puts it, or, without one, at `rect`
// (or over the whole screen with `fullScreen`, as the fade element does). Pointers hit it
// there if it is a raycast target. Elements draw by their canvas's sorting order, then their
// own `order`, then in hierarchy order.
class Graphic : public render::Drawable {
public:
    Rgba color = Rgba::white();
    bool raycastTarget = true;
    // Screen pixels, origin bottom-left; used when the object has no RectTransform.
    Rect rect{0.0f, 0.0f, 16.0f, 16.0f};
    bool fullScreen = false;
    // Set by the control that owns the graphic (per-state colours); multiplies `color`.
    Rgba tint = Rgba::white();

    static void describe(ClassBuilder<Graphic>& c);
    // Where it is drawn, screen pixels.
    Rect screenRect() const;
    // False for an element laid out by a RectTransform but outside every canvas (a highlight
    // frame taken off its menu): it draws nothing and takes no pointer.
    bool onScreen() const;
    // The colour it is drawn in: color x tint, alpha also x the canvas groups above it.
    Rgba drawColor() const;
    // Opacity (the colour's alpha).
    float opacity() const { return color.a; }
    void setOpacity(float a) { color.a = a; }

    bool screenSpace() const override { return true; }
    int drawOrder() const override;
    // The base draws a flat rectangle of its colour (a hit area or a panel).
    void draw(render::Painter& painter) override;
};

} // namespace engine::ui
