/*
 * Turns pointer positions and navigation commands into handler calls on scene objects. Once per
 * frame the first enabled input module gets this object and feeds it. A pointer update finds the
 * topmost graphic, climbs to an object that accepts presses, updates the hover, then runs press,
 * drag and release on state kept per pointer id. Hover and selection are tied together: selecting
 * a control makes resting pointers yield their highlight, and a moving pointer can take the
 * selection over. Move, submit and cancel start from the selected object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/CancelAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

HB_COMPONENT(EventSystem);

void EventSystem::describe(ClassBuilder<EventSystem>& c) {
    c.field("firstSelected", &EventSystem::firstSelected)
        .field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("dragThreshold", &EventSystem::dragThreshold);
}

namespace {

template <typename F> void forEachTarget(SceneObject* o, F f) {
    if (!o) return;
    // Walks a copy, so a handler that adds or removes components does not upset the loop.
    auto comps = o->components();
    for (auto& c : comps)
        if (auto* t = dynamic_cast<PointerTarget*>(c.get())) f(*t);
}

// Climbs from the graphic that was hit to the nearest object that takes the press or drag, so
// hitting a label inside a button reaches the button.
SceneObject* targetAbove(SceneObject* hit, bool wantDrag) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* t = dynamic_cast<PointerTarget*>(c.get());
            if (t && c->enabled() && (wantDrag ? t->acceptsDrag() : t->acceptsPress())) return o;
        }
        // Tested after the components, so a target on the canvas object itself can still answer,
        // but nothing above it can.
        if (o->getComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

// Visits parents before children and siblings in order, overwriting `top` on each hit, so the last
// one visited wins. An inactive object cuts off its whole subtree.
void collectHits(SceneObject& o, Vec2 p, SceneObject*& top) {
    if (!o.activeInHierarchy()) return;
    if (auto* g = o.getComponent<Graphic>(); g && g->enabled() && g->raycastTarget && g->onScreen()) {
        auto* r = o.getComponent<RectTransform>();
        if (r && r->screenRect().contains(p) && CanvasGroup::blocksRaycastsAt(o)) top = &o;
    }
    for (const auto& child : o.children()) collectHits(*child, p, top);
}

} // namespace

EventSystem* EventSystem::current() { return Engine::instance().findComponent<EventSystem>(); }

void EventSystem::setSelected(SceneObject* object) {
    if (object == selected_.get()) return;
    SceneObject* old = selected_.get();
    // Stored before any handler runs, so a handler that asks for the selection sees the new one;
    // the old object is then told before the new.
    selected_ = ObjectRef(object);
    // One control looks chosen at a time: a pointer resting on another one lets go of it
    // until it moves again.
    if (object)
        for (auto& [id, p] : pointers_)
            if (!p.hoverYielded && p.hover && p.hover.get() != object && !p.down) {
                PointerEvent e{id, p.lastPosition, {}, p.pressPosition};
                forEachTarget(p.hover.get(), [&](PointerTarget& t) { t.onPointerExit(e); });
                p.hoverYielded = true;
            }
    if (old)
        for (auto& c : old->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get())) h->onDeselect();
    if (object)
        for (auto& c : object->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get())) h->onSelect();
}

SceneObject* EventSystem::raycast(Vec2 screen) const {
    // Top-level canvases, drawn (and hit) from low to high order; nested ones go with their parent.
    std::vector<Canvas*> canvases;
    for (Canvas* c : Engine::instance().findComponents<Canvas>()) {
        SceneObject* parent = c->object().parent();
        // A nested canvas is left out because collectHits reaches it through its parent's
        // children; listing it again would hit it out of turn.
        if (c->isActiveAndEnabled() && !(parent && Canvas::of(*parent))) canvases.push_back(c);
    }
    // The stable sort keeps canvases of equal order in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    SceneObject* top = nullptr;
    for (Canvas* c : canvases) collectHits(c->object(), screen, top);
    return top;
}

void EventSystem::setHover(PointerState& p, SceneObject* target, const PointerEvent& e, bool moved) {
    // Staying on the same target sends nothing, except that a yielded hover is entered again once
    // the pointer moves or presses.
    if (p.hover.get() == target && !(p.hoverYielded && moved)) return;
    // A yielded hover has already had its exit, or never got an enter, so it gets no exit here.
    if (!p.hoverYielded) forEachTarget(p.hover.get(), [&](PointerTarget& t) { t.onPointerExit(e); });
    // Set before setSelected runs below, so its loop sees this pointer resting on the new
    // selection and does not make it yield.
    p.hover = ObjectRef(target);
    // With a selection in use (keys or a pad), a pointer that moves onto a control takes it
    // over: one highlight. One left still while a new screen opened under it leaves the
    // selection where the screen put it, and shows no highlight of its own until it moves.
    Selectable* s = target ? target->getComponent<Selectable>() : nullptr;
    const bool takesOver =
        s && selected_ && selected_.get() != target && s->isInteractable() && s->navigation != Navigation::None;
    p.hoverYielded = takesOver && !moved;
    if (p.hoverYielded) return;
    forEachTarget(target, [&](PointerTarget& t) { t.onPointerEnter(e); });
    if (takesOver) setSelected(target);
}

void EventSystem::pointer(std::int64_t id, Vec2 position, bool wentDown, bool wentUp) {
    PointerState& p = pointers_[id];
    // The delta is zero unless the pointer was already down before this call, so hovering and the
    // press itself carry none.
    PointerEvent e{id, position, p.down ? position - p.lastPosition : Vec2{}, p.pressPosition};
    SceneObject* over = targetAbove(raycast(position), false);
    // Runs ahead of the press handling, so a control gets its enter before its down.
    setHover(p, over, e, position != p.lastPosition || wentDown);
    if (wentDown && !p.down) {
        p.down = true;
        p.dragging = false;
        p.pressPosition = e.pressPosition = position;
        p.press = ObjectRef(over);
        // Looked up apart from the press target, since they can differ: a press on an item inside
        // a draggable panel presses the item but drags the panel.
        p.drag = ObjectRef(targetAbove(raycast(position), true));
        // A press on empty space, or on something that takes no presses, clears the selection.
        if (!over) setSelected(nullptr);
        forEachTarget(over, [&](PointerTarget& t) { t.onPointerDown(e); });
    } else if (p.down && !wentUp && e.delta != Vec2{}) {
        // Measured from the press point, not the last position, so slow movement adds up. With a
        // threshold of 6, going from (100, 100) to (103, 104) is 5 and no drag yet; (106, 108) is
        // 10 and starts one.
        if (!p.dragging && p.drag && Vec2::distance(position, p.pressPosition) >= dragThreshold) {
            p.dragging = true;
            forEachTarget(p.drag.get(), [&](PointerTarget& t) { t.onBeginDrag(e); });
        }
        if (p.dragging) forEachTarget(p.drag.get(), [&](PointerTarget& t) { t.onDrag(e); });
    }
    // Not an else branch: a tap that goes down and up within one call still gets its down, up and
    // click.
    if (wentUp && p.down) {
        SceneObject* pressed = p.press.get();
        forEachTarget(pressed, [&](PointerTarget& t) { t.onPointerUp(e); });
        // A drag replaces the click, and a click also needs the release to land on the object that
        // was pressed.
        if (p.dragging) forEachTarget(p.drag.get(), [&](PointerTarget& t) { t.onEndDrag(e); });
        else if (pressed && pressed == over) forEachTarget(pressed, [&](PointerTarget& t) { t.onPointerClick(e); });
        p.down = false;
        p.dragging = false;
        p.press = {};
        p.drag = {};
    }
    // Updated last, because the delta and the moved test above compare against the previous
    // position.
    p.lastPosition = position;
}

void EventSystem::cancelPointer(std::int64_t id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState& p = it->second;
    PointerEvent e{id, p.lastPosition, {}, p.pressPosition};
    // Up and end-drag are still sent so that controls can leave their pressed state, but no click
    // follows.
    if (p.down) {
        forEachTarget(p.press.get(), [&](PointerTarget& t) { t.onPointerUp(e); });
        if (p.dragging) forEachTarget(p.drag.get(), [&](PointerTarget& t) { t.onEndDrag(e); });
    }
    if (!p.hoverYielded) forEachTarget(p.hover.get(), [&](PointerTarget& t) { t.onPointerExit(e); });
    pointers_.erase(it);
}

void EventSystem::move(MoveDirection direction) {
    if (!sendNavigationEvents) return;
    SceneObject* sel = selected();
    Selectable* s = sel && sel->activeInHierarchy() ? sel->getComponent<Selectable>() : nullptr;
    if (!s) {
        // Nothing selected yet: the first move picks the menu's first control.
        if (SceneObject* first = firstSelected.get(); first && first->activeInHierarchy()) setSelected(first);
        else if (Selectable* top = topmostSelectable()) setSelected(&top->object());
        // The first move only selects; it does not also step on from the new control.
        return;
    }
    // The control may use the move itself, in which case the selection stays.
    if (s->onMoveWithin(direction)) return;
    if (Selectable* next = s->findSelectable(direction)) setSelected(&next->object());
}

Selectable* EventSystem::topmostSelectable() const {
    // Reading order: highest first, then leftmost.
    Selectable* best = nullptr;
    Vec2 bestAt;
    for (Selectable* s : Engine::instance().findComponents<Selectable>()) {
        if (!s->isActiveAndEnabled() || !s->isInteractable() || s->navigation == Navigation::None) continue;
        auto* r = s->object().getComponent<RectTransform>();
        if (!r) continue;
        Vec2 at = r->screenRect().center();
        // Screen y grows upwards. Centres within half a pixel count as one row: with the best at
        // (50, 200.0), a control at (20, 200.3) is not higher but lies further left, so it wins.
        if (!best || at.y > bestAt.y + 0.5f || (std::fabs(at.y - bestAt.y) <= 0.5f && at.x < bestAt.x)) {
            best = s;
            bestAt = at;
        }
    }
    return best;
}

void EventSystem::submit(bool orDefault) {
    if (!sendNavigationEvents) return;
    SceneObject* sel = selected();
    if (!sel || !sel->activeInHierarchy()) {
        // Nothing selected yet: the menu's first control is the default one and answers.
        SceneObject* first = orDefault ? firstSelected.get() : nullptr;
        // Without `orDefault`, `first` is null and the submit is dropped.
        if (!first || !first->activeInHierarchy()) return;
        setSelected(first);
        sel = first;
    }
    if (auto* s = sel->getComponent<Selectable>(); s && s->isActiveAndEnabled() && s->isInteractable()) s->onSubmit();
}

void EventSystem::cancel() {
    bool handled = false;
    // With navigation off the selected object is passed over, but the screen's CancelAction below
    // still gets its turn.
    if (SceneObject* sel = selected(); sendNavigationEvents && sel && sel->activeInHierarchy()) {
        auto comps = sel->components();
        for (auto& c : comps)
            if (auto* h = dynamic_cast<CancelHandler*>(c.get())) {
                h->onCancel();
                handled = true;
            }
    }
    // Back works with the mouse too, where nothing is selected and navigation is off.
    if (!handled)
        if (CancelAction* screen = CancelAction::current()) screen->trigger();
}

void EventSystem::onStart() {
    // A selection made before the start is kept.
    if (!selected_ && firstSelected) setSelected(firstSelected.get());
}

void EventSystem::onFrame() {
    for (const auto& c : object().components()) {
        auto* m = dynamic_cast<InputModule*>(c.get());
        if (m && m->enabled()) {
            m->process(*this);
            // One module per frame: component order decides which, and later modules wait until
            // the earlier ones are disabled.
            return;
        }
    }
}

void EventSystem::onDisable() {
    // cancelPointer erases from `pointers_`, which would break a loop over the map itself, so the
    // ids come from a copy.
    auto ids = pointers_;
    for (auto& [id, p] : ids) cancelPointer(id);
}

} // namespace engine::ui
