/*
 * Tracks whether a control is hovered, pressed or selected, tints its graphic to match and finds
 * the neighbour a move leads to. Events change only the counters and the selected flag;
 * onLateFrame then turns them into a colour. Hovers and presses are counted, not flagged, because
 * several pointers can be on one control. A click ends in onSubmit, which derived controls
 * override to act.
 */
#include "engine/ui/Selectable.h"

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HB_COMPONENT(Selectable);

void Selectable::describe(ClassBuilder<Selectable>& c) {
    c.field("interactable", &Selectable::interactable)
        .field("navigation", &Selectable::navigation)
        .field("selectOnUp", &Selectable::selectOnUp)
        .field("selectOnDown", &Selectable::selectOnDown)
        .field("selectOnLeft", &Selectable::selectOnLeft)
        .field("selectOnRight", &Selectable::selectOnRight)
        .field("targetGraphic", &Selectable::targetGraphic)
        .field("normalColor", &Selectable::normalColor)
        .field("highlightedColor", &Selectable::highlightedColor)
        .field("pressedColor", &Selectable::pressedColor)
        .field("selectedColor", &Selectable::selectedColor)
        .field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::isInteractable() const { return interactable && CanvasGroup::interactableAt(object()); }

namespace {

Vec2 centerOf(const Selectable& s) {
    auto* r = s.object().getComponent<RectTransform>();
    // Without a RectTransform the object's own position serves as its centre.
    return r ? r->screenRect().center() : s.object().transform().position().xy();
}

Vec2 unit(MoveDirection d) {
    switch (d) {
    case MoveDirection::Left: return {-1, 0};
    case MoveDirection::Right: return {1, 0};
    case MoveDirection::Up: return {0, 1};
    default: return {0, -1};
    }
}

} // namespace

Selectable* Selectable::findSelectable(MoveDirection direction) const {
    bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    switch (navigation) {
    case Navigation::None: return nullptr;
    case Navigation::Explicit: {
        const ObjectRef& ref = direction == MoveDirection::Left    ? selectOnLeft
                               : direction == MoveDirection::Right ? selectOnRight
                               : direction == MoveDirection::Up    ? selectOnUp
                                                                   : selectOnDown;
        SceneObject* o = ref.get();
        // An explicit link needs just an active object; unlike the search below, it does not ask
        // whether the control is interactable. An empty link gives nullptr and does not fall back
        // to the search.
        return o && o->activeInHierarchy() ? o->getComponent<Selectable>() : nullptr;
    }
    case Navigation::Horizontal:
        if (!horizontal) return nullptr;
        break;
    case Navigation::Vertical:
        if (horizontal) return nullptr;
        break;
    case Navigation::Automatic: break;
    }
    // Nearest in the direction, favouring those straight ahead.
    Vec2 dir = unit(direction);
    Vec2 from = centerOf(*this);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : Engine::instance().findComponents<Selectable>()) {
        // Navigation::None also hides a control from its neighbours' searches, not just its own.
        if (s == this || !s->isActiveAndEnabled() || !s->isInteractable() || s->navigation == Navigation::None) continue;
        Vec2 v = centerOf(*s) - from;
        float dot = Vec2::dot(dir, v);
        // Drops controls behind or exactly to the side, and those with the same centre, where the
        // score would be 0 / 0.
        if (dot <= 0.0f) continue;
        // This equals the cosine of the angle over the distance. Straight ahead at 100 scores
        // 0.01; 100 ahead and 100 aside scores 100 / 20000 = 0.005, the same as straight ahead at
        // 200. On a tie the first one found stays.
        float score = dot / v.lengthSquared();
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    // A press ignored above is not counted, so onPointerUp has to cope with a count of zero.
    ++pressedBy_;
    if (EventSystem* es = EventSystem::current()) es->setSelected(&object());
}

void Selectable::onPointerClick(const PointerEvent&) {
    // Asked again because the control may have been switched off between press and click.
    if (isInteractable()) onSubmit();
}

void Selectable::onEnable() { onLateFrame(); }

// Clears the counts so a control hidden under a pointer does not come back looking hovered or
// pressed. A late exit or release does no harm, since both stop at zero. selected_ is left to
// onDeselect.
void Selectable::onDisable() {
    hovered_ = 0;
    pressedBy_ = 0;
}

Rgba Selectable::stateColor() const {
    // The first match wins, so the order matters: a pressed control is often hovered and selected
    // too, yet has to look pressed.
    if (!isInteractable()) return disabledColor;
    if (isPressed()) return pressedColor;
    if (isHighlighted()) return highlightedColor;
    if (isSelected()) return selectedColor;
    return normalColor;
}

void Selectable::onLateFrame() {
    Graphic* g = targetGraphic ? targetGraphic.get() : object().getComponent<Graphic>();
    // Overwrites the tint on each pass, so a lasting colour change belongs in the state colours,
    // not on the graphic.
    if (g) g->tint = stateColor();
}

} // namespace engine::ui
