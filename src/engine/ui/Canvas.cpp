#include "engine/ui/Canvas.h"

#include "engine/SceneObject.h"

namespace engine::ui {

HB_COMPONENT(Canvas);

void Canvas::describe(ClassBuilder<Canvas>& c) { c.field("sortingOrder", &Canvas::sortingOrder); }

Canvas* Canvas::of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

} // namespace engine::ui
