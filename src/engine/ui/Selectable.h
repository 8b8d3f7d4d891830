#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// How a control finds its neighbour when the player moves the selection.
enum class Navigation { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };

enum class MoveDirection { Left, Right, Up, Down };

// Base of every control the player can select and press: interactable switch, navigation to
// its neighbours, and per-state colours on its target graphic.
class Selectable : public Component, public PointerTarget, public SelectHandler {
public:
    bool interactable = true;
    Navigation navigation = Navigation::Automatic;
    // Explicit neighbours (used when navigation is Explicit).
    ObjectRef selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    // The graphic the state colours tint; the control's own graphic if left empty.
    ComponentRef<Graphic> targetGraphic;
    Rgba normalColor = Rgba::white();
    Rgba highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Rgba pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Rgba selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Rgba disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void describe(ClassBuilder<Selectable>& c);

    // Interactable, and not inside a non-interactable canvas group.
    bool isInteractable() const;
    // The neighbour in `direction` by this control's navigation, or nullptr.
    Selectable* findSelectable(MoveDirection direction) const;
    // True while the pointer is over it, or held down on it, or it is selected.
    bool isHighlighted() const { return hovered_ > 0; }
    bool isPressed() const { return pressedBy_ > 0; }
    bool isSelected() const { return selected_; }

    // Submit (Enter, the pad's south button) while selected; a click does the same.
    virtual void onSubmit() {}
    // Moves within the control (a slider's value) instead of leaving it; true if taken.
    virtual bool onMoveWithin(MoveDirection) { return false; }

    void onPointerEnter(const PointerEvent&) override { ++hovered_; }
    void onPointerExit(const PointerEvent&) override { if (hovered_ > 0) --hovered_; }
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { if (pressedBy_ > 0) --pressedBy_; }
    void onPointerClick(const PointerEvent&) override;
    void onSelect() override { selected_ = true; }
    void onDeselect() override { selected_ = false; }
    // Shown: the state colour at once, so a panel's controls never show untinted for a frame.
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

    // The current state colour.
    Rgba stateColor() const;

private:
    int hovered_ = 0;
    int pressedBy_ = 0;
    bool selected_ = false;
};

} // namespace engine::ui

template <> struct engine::EnumTraits<engine::ui::Navigation> {
    static constexpr std::array<std::pair<std::string_view, ui::Navigation>, 5> values{
        {{"None", ui::Navigation::None}, {"Horizontal", ui::Navigation::Horizontal},
         {"Vertical", ui::Navigation::Vertical}, {"Automatic", ui::Navigation::Automatic},
         {"Explicit", ui::Navigation::Explicit}}};
};
