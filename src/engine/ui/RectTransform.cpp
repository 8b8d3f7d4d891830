/*
 * Works out where elements sit from their anchors, pivots and the chain of elements above them.
 * place finds an element's pivot and size from its parent's rectangle, which recurses upward until
 * a canvas or the top of the hierarchy supplies Canvas::rect(). toScreen and fromScreen climb the
 * same chain. Nothing is cached here, so a changed field counts from the next call, and deeper
 * nesting costs more.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

HB_COMPONENT(RectTransform);

void RectTransform::describe(ClassBuilder<RectTransform>& c) {
    c.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

// Objects without a RectTransform are skipped, so one in between adds neither offset nor scale.
const RectTransform* parentElement(const SceneObject& object) {
    for (const SceneObject* p = object.parent(); p; p = p->parent())
        if (auto* r = p->getComponent<RectTransform>()) return r;
    return nullptr;
}

struct Placement {
    Vec2 origin; // the pivot, in the parent element's own space
    Vec2 size;
};

Placement place(const RectTransform& r) {
    // A canvas is the reference view itself, whatever its own values say.
    if (r.object().getComponent<Canvas>()) return {{0.0f, 0.0f}, Canvas::rect().size()};
    Rect parent = RectTransform::parentRect(r.object());
    Vec2 aMin{parent.x + r.anchorMin.x * parent.width, parent.y + r.anchorMin.y * parent.height};
    Vec2 aMax{parent.x + r.anchorMax.x * parent.width, parent.y + r.anchorMax.y * parent.height};
    // Anchors 0 and 1 in a parent 800 wide with sizeDelta.x -20 give 780; equal anchors leave just
    // sizeDelta.
    Vec2 size = aMax - aMin + r.sizeDelta;
    // The pivot fraction applies to the anchors' span, not to the final size. For a parent from x
    // -400 to 400, anchors 0 and 1, pivot 0.5 and offset 10 give -400 + 400 + 10 = 10.
    Vec2 origin{aMin.x + (aMax.x - aMin.x) * r.pivot.x + r.anchoredPosition.x,
                aMin.y + (aMax.y - aMin.y) * r.pivot.y + r.anchoredPosition.y};
    return {origin, size};
}

} // namespace

Rect RectTransform::parentRect(const SceneObject& object) {
    const RectTransform* p = parentElement(object);
    return p ? p->localRect() : Canvas::rect();
}

Rect RectTransform::localRect() const {
    if (object().getComponent<Canvas>()) return Canvas::rect();
    Vec2 size = place(*this).size;
    // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::toScreen(Vec2 local) const {
    if (object().getComponent<Canvas>()) return local;
    Placement p = place(*this);
    Vec3 s = object().transform().localScale();
    // Scaling before the origin is added keeps the pivot in place.
    Vec2 inParent{p.origin.x + local.x * s.x, p.origin.y + local.y * s.y};
    const RectTransform* parent = parentElement(object());
    return parent ? parent->toScreen(inParent) : inParent;
}

Vec2 RectTransform::fromScreen(Vec2 screen) const {
    if (object().getComponent<Canvas>()) return screen;
    const RectTransform* parent = parentElement(object());
    // Undoes toScreen in reverse, so the parents' part has to come off first.
    Vec2 inParent = parent ? parent->fromScreen(screen) : screen;
    Placement p = place(*this);
    Vec3 s = object().transform().localScale();
    // A zero scale cannot be undone; the point falls on the pivot instead.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(inParent.x - p.origin.x, s.x), div(inParent.y - p.origin.y, s.y)};
}

Rect RectTransform::screenRect() const {
    Rect local = localRect();
    Vec2 a = toScreen(local.min());
    Vec2 b = toScreen(local.max());
    // A negative scale swaps the corners, so they are sorted to keep the size from going negative.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

void RectTransform::setSize(Vec2 size) {
    Vec2 current = place(*this).size;
    // Adding the difference works for any anchors: at size 780 with sizeDelta -20, asking for 700
    // gives -100.
    sizeDelta = sizeDelta + (size - current);
}

} // namespace engine::ui
