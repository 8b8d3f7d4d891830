/*
 * Works out the opacity and input rules for an object by walking from it up to its canvas and
 * combining the enabled groups on the way. With no group found, the object is opaque, interactable
 * and hit by pointers.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

HB_COMPONENT(CanvasGroup);

void CanvasGroup::describe(ClassBuilder<CanvasGroup>& c) {
    c.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {

// Walks the groups that apply to `object`, nearest first, until one ignores its parents.
template <typename F> void forGroups(const SceneObject& object, F f) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // A disabled group is skipped whole, including its ignoreParentGroups.
        if (auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            f(*g);
            if (g->ignoreParentGroups) return;
        }
        // Checked after the group, so a group on the canvas object itself still counts, while
        // those above the canvas do not.
        if (o->getComponent<Canvas>()) return;
    }
}

} // namespace

float CanvasGroup::alphaAt(const SceneObject& object) {
    float a = 1.0f;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    forGroups(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::interactableAt(const SceneObject& object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::blocksRaycastsAt(const SceneObject& object) {
    bool ok = true;
    forGroups(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

} // namespace engine::ui
