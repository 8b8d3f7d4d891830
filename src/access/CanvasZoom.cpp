/*
 * Rewrites the layout of a canvas's direct children so that they look laid out on a smaller screen
 * and then enlarged about the top-left corner.
 */
#include "access/CanvasZoom.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hivebreak::access {

void zoomCanvas(engine::SceneObject& canvas, float factor) {
    // Written as a negation so that NaN is turned away along with zero and negative factors.
    if (!(factor > 0.0f) || factor == 1.0f) return;
    const engine::Vec2 screen = engine::ui::Canvas::rect().size();
    const float k = factor;
    for (const auto& child : canvas.children()) {
        auto* r = child->getComponent<engine::ui::RectTransform>();
        if (!r) continue;
        const engine::Vec2 aMin{r->anchorMin.x * screen.x, r->anchorMin.y * screen.y};
        const engine::Vec2 span{(r->anchorMax.x - r->anchorMin.x) * screen.x, (r->anchorMax.y - r->anchorMin.y) * screen.y};
        // The pivot's place on a screen k times smaller sharing the top-left corner, then
        // blown up about that corner.
        const engine::Vec2 small{aMin.x / k + span.x / k * r->pivot.x + r->anchoredPosition.x,
                                 screen.y - screen.y / k + aMin.y / k + span.y / k * r->pivot.y + r->anchoredPosition.y};
        const engine::Vec2 target{small.x * k, screen.y + (small.y - screen.y) * k};
        // Example across a 400 wide screen, k 2: a right-anchored element at -10 has small.x 190
        // and target.x 380, so it moves to -20.
        r->anchoredPosition = {target.x - aMin.x - span.x * r->pivot.x, target.y - aMin.y - span.y * r->pivot.y};
        // A full-width band with sizeDelta 0 gets -200, and its 200 width doubles back to 400.
        r->sizeDelta = {r->sizeDelta.x - span.x * (1.0f - 1.0f / k), r->sizeDelta.y - span.y * (1.0f - 1.0f / k)};
        const engine::Vec3 s = child->transform().localScale();
        child->transform().setLocalScale({s.x * k, s.y * k, s.z});
    }
}

} // namespace hivebreak::access
