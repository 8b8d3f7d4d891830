#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Vec2.h"
#include "engine/Rect.h"

namespace engine::ui {

// Where a user-interface element sits inside its parent's rectangle: anchors (fractions of
// the parent's rectangle, min and max), a pivot (fraction of its own rectangle), the pivot's
// offset from the anchors, and the size added to the anchors' span. Units are reference-view
// pixels; the screen has its origin at the bottom left, y up. The object's local scale scales
// the element about its pivot.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    static void describe(ClassBuilder<RectTransform>& c);

    // The rectangle in the element's own space (origin at its pivot, before scale).
    Rect localRect() const;
    // The element's size in its own space.
    Vec2 size() const { return localRect().size(); }
    // The rectangle on the screen, after the scales of the element and its parents.
    Rect screenRect() const;
    // A point of the element's own space on the screen.
    Vec2 toScreen(Vec2 local) const;
    // A screen point in the element's own space.
    Vec2 fromScreen(Vec2 screen) const;
    // Sets the size along the anchors' span so that the element is `size` big.
    void setSize(Vec2 size);

    // The rectangle of the nearest element above this one, in that element's own space
    // (the reference view for a canvas).
    static Rect parentRect(const SceneObject& object);
};

} // namespace engine::ui
