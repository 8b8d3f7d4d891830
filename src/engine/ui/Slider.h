#pragma once
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/ui/CallBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A value between a minimum and a maximum, shown by a fill that grows left to right; the
// player can drag it or step it with left and right while it is selected.
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The fill: its right anchor follows the value.
    ComponentRef<RectTransform> fillRect;
    std::vector<CallBinding> onValueChanged;

    static void describe(ClassBuilder<Slider>& c);
    float value() const { return value_; }
    // Sets the value, clamped to the range (and rounded for whole numbers); calls the bindings
    // when it changes.
    void setValue(float v);
    // The value as a fraction of the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // Sets the range and clamps the value into it.
    void setRange(float min, float max);

    bool acceptsDrag() const override { return true; }
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    bool onMoveWithin(MoveDirection d) override;
    void onLateFrame() override;

private:
    void valueFromPointer(Vec2 screen);
    float value_ = 0.0f;
};

} // namespace engine::ui
