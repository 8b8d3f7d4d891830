#pragma once
#include "engine/ObjectRef.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A scrolling view: its own rectangle is the window onto `content`, which the player drags
// (mouse or finger). The normalised position is 0..1 per axis: x 0 shows the content's left
// edge, 1 its right edge; y 0 its bottom, 1 its top.
class ScrollRect : public Component, public PointerTarget {
public:
    ComponentRef<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;

    static void describe(ClassBuilder<ScrollRect>& c);
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    bool acceptsPress() const override { return false; }
    bool acceptsDrag() const override { return true; }
    void onDrag(const PointerEvent& e) override;

private:
    // How far the content can move on each axis (0 when it fits).
    Vec2 slack() const;
};

} // namespace engine::ui
