/*
 * Applies the stored accessibility settings when its component is created: outlines go to the
 * renderer every time, while the canvas is reworked only with the large HUD on.
 */
#include "access/MissionAccessibility.h"

#include "access/Accessibility.h"
#include "access/CanvasZoom.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace hivebreak::access {

HB_COMPONENT(MissionAccessibility);

void MissionAccessibility::describe(engine::ClassBuilder<MissionAccessibility>& c) {
    c.field("secondRow", &MissionAccessibility::secondRow).field("rowDrop", &MissionAccessibility::rowDrop);
}

void MissionAccessibility::onCreate() {
    Accessibility::apply();
    if (!Accessibility::largeHud()) return;
    // This shift must come before the zoom, which multiplies it: a drop of 20 ends as 40.
    for (const engine::ObjectRef& ref : secondRow)
        if (engine::SceneObject* o = ref.get())
            if (auto* r = o->getComponent<engine::ui::RectTransform>()) r->anchoredPosition.y -= rowDrop;
    zoomCanvas(object(), Accessibility::kLargeHudScale);
}

} // namespace hivebreak::access
