/*
 * Places children one after another by rewriting their anchors, sizeDelta and anchoredPosition. A
 * cursor runs along the row or column in child order, while childAlignment decides the other axis.
 * Since onLateFrame calls layout, values set elsewhere in those fields last only until the next
 * pass.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void LayoutGroup::describe(ClassBuilder<LayoutGroup>& c) {
    c.field("spacing", &LayoutGroup::spacing).field("padding", &LayoutGroup::padding).field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::layout() {
    auto* self = object().getComponent<RectTransform>();
    if (!self) return;
    Rect area = self->localRect();
    // y grows upward, so a column starts at the top and its cursor goes down.
    float cursor = vertical_ ? area.y + area.height - padding.top : area.x + padding.left;
    for (const auto& child : object().children()) {
        if (!child->activeSelf()) continue;
        auto* r = child->getComponent<RectTransform>();
        if (!r) continue;
        // Read before the anchors change, because the size includes the anchors' span; once they
        // coincide, sizeDelta alone is the size.
        Vec2 size = r->size();
        // Pin the child to our bottom-left corner so its size is its own.
        r->anchorMin = r->anchorMax = {0.0f, 0.0f};
        r->sizeDelta = size;
        Vec2 min;
        if (vertical_) {
            min.y = cursor - size.y;
            // With width 200, padding 10 on both sides and a child 100 wide, free is 80: Center
            // adds 40, End 80.
            float free = area.width - padding.left - padding.right - size.x;
            min.x = area.x + padding.left + (childAlignment == CrossAlignment::Start ? 0.0f
                                             : childAlignment == CrossAlignment::Center ? free * 0.5f : free);
            cursor -= size.y + spacing;
        } else {
            min.x = cursor;
            float free = area.height - padding.top - padding.bottom - size.y;
            // Start is the top of a row.
            min.y = area.y + padding.bottom + (childAlignment == CrossAlignment::Start ? free
                                               : childAlignment == CrossAlignment::Center ? free * 0.5f : 0.0f);
            cursor += size.x + spacing;
        }
        // anchoredPosition places the pivot, not the corner: min.x 10, width 100 and pivot 0.5 put
        // it at 60.
        Vec2 pivotAt{min.x + r->pivot.x * size.x, min.y + r->pivot.y * size.y};
        r->anchoredPosition = pivotAt - area.min();
    }
}

} // namespace engine::ui
