/*
 * Gives canvases their screen-sized rectangle and finds the canvas an object belongs to.
 */
#include "engine/ui/Canvas.h"

#include "engine/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine::ui {

HB_COMPONENT(Canvas);

void Canvas::describe(ClassBuilder<Canvas>& c) { c.field("sortingOrder", &Canvas::sortingOrder); }

Rect Canvas::rect() {
    const render::ScreenSize s = render::Screen::current();
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

Canvas* Canvas::of(const SceneObject& object) {
    // The walk starts at the object itself, so a canvas object is its own canvas and a nested
    // canvas hides the outer one.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

} // namespace engine::ui
