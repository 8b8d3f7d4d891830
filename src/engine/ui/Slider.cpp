/*
 * Turns pointer positions, left and right moves and direct calls into one number within a range.
 * These inputs all end in setValue(), which stores the result and calls the bindings when it
 * differs. onLateFrame() then clamps once more, without calling the bindings, and stretches the
 * fill to normalizedValue().
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/MathUtil.h"

namespace engine::ui {

HB_COMPONENT(Slider);

void Slider::describe(ClassBuilder<Slider>& c) {
    c.inherit<Selectable>();
    c.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("onValueChanged", &Slider::onValueChanged);
    c.method("setValue", &Slider::setValue);
}

void Slider::setValue(float v) {
    // The ends may come in either order, so they are sorted before clamping. NaN and infinities
    // become the low end.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = math::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    invokeAll(onValueChanged, Value{v});
}

float Slider::normalizedValue() const {
    // Guards the division below. A reversed range works too: 7.5 in 10..0 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0.0f;
    return math::clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * math::clamp01(t)); }

void Slider::setRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Must follow both assignments: 8 in a new range of 0..5 becomes 5, and the bindings are
    // called.
    setValue(value_);
}

void Slider::valueFromPointer(Vec2 screen) {
    auto* r = object().getComponent<RectTransform>();
    if (!r) return;
    Rect rect = r->screenRect();
    if (rect.width <= 0.0f) return;
    // With x 100 and width 200, a pointer at 150 gives 0.25; one past an edge is clamped to that
    // end.
    setNormalizedValue((screen.x - rect.x) / rect.width);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) valueFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    if (isInteractable()) valueFromPointer(e.position);
}

bool Slider::onMoveWithin(MoveDirection d) {
    if (d != MoveDirection::Left && d != MoveDirection::Right) return false;
    if (!isInteractable()) return true;
    float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
    setValue(value_ + (d == MoveDirection::Right ? step : -step));
    return true;
}

void Slider::onLateFrame() {
    Selectable::onLateFrame();
    // Data may have set a value outside the range; the shown value is always clamped.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value_ = math::clamp(value_, lo, hi);
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = normalizedValue();
    }
}

} // namespace engine::ui
