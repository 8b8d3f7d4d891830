/*
 * Scrolls by moving the content's anchoredPosition; the scroll position is not stored but measured
 * from the rectangles at each call. Drags and setters both end in setNormalizedPosition, which
 * clamps and does the moving. Without a view element or content, reads give zero and writes do
 * nothing.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/MathUtil.h"

namespace engine::ui {

HB_COMPONENT(ScrollRect);

void ScrollRect::describe(ClassBuilder<ScrollRect>& c) {
    c.field("content", &ScrollRect::content).field("horizontal", &ScrollRect::horizontal).field("vertical", &ScrollRect::vertical);
}

namespace {

// The content's rectangle and the view's, both in the view's own space.
struct Frames {
    Rect view, content;
};

// Goes through screen space, so the content may sit at any depth and its scale counts.
bool frames(const ScrollRect& s, Frames& out) {
    auto* view = s.object().getComponent<RectTransform>();
    RectTransform* content = s.content.get();
    if (!view || !content) return false;
    out.view = view->localRect();
    Rect screen = content->screenRect();
    Vec2 a = view->fromScreen(screen.min()), b = view->fromScreen(screen.max());
    out.content = {a.x, a.y, b.x - a.x, b.y - a.y};
    return true;
}

} // namespace

Vec2 ScrollRect::slack() const {
    Frames f;
    if (!frames(*this, f)) return {};
    return {std::max(0.0f, f.content.width - f.view.width), std::max(0.0f, f.content.height - f.view.height)};
}

Vec2 ScrollRect::normalizedPosition() const {
    Frames f;
    if (!frames(*this, f)) return {};
    Vec2 s = slack();
    // With the view at x 0, 100 wide, and the content at -50, 300 wide, slack is 200 and the
    // position 50 / 200 = 0.25.
    float x = s.x > 0.0f ? (f.view.x - f.content.x) / s.x : 0.0f;
    float y = s.y > 0.0f ? (f.view.y - f.content.y) / s.y : 0.0f;
    return {math::clamp01(x), math::clamp01(y)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    Frames f;
    if (!frames(*this, f)) return;
    Vec2 s = slack();
    Vec2 now = normalizedPosition();
    // Moving the content left by slack x shifts the position from 0 to 1.
    float dx = s.x > 0.0f ? -(math::clamp01(p.x) - now.x) * s.x : 0.0f;
    float dy = s.y > 0.0f ? -(math::clamp01(p.y) - now.y) * s.y : 0.0f;
    content->anchoredPosition = content->anchoredPosition + Vec2{dx, dy};
}

void ScrollRect::onDrag(const PointerEvent& e) {
    Vec2 s = slack();
    Vec2 now = normalizedPosition();
    Vec2 next = now;
    // Subtracted so that the content follows the pointer: with slack 200, dragging 20 to the right
    // lowers x by 0.1. A locked axis keeps its present value and so does not move.
    if (horizontal && s.x > 0.0f) next.x = now.x - e.delta.x / s.x;
    if (vertical && s.y > 0.0f) next.y = now.y - e.delta.y / s.y;
    setNormalizedPosition(next);
}

} // namespace engine::ui
