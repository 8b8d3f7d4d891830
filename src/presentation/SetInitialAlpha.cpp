#include "presentation/SetInitialAlpha.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace hivebreak {

HB_COMPONENT(SetInitialAlpha);

void SetInitialAlpha::describe(engine::ClassBuilder<SetInitialAlpha>& c) {
    c.field("initialAlpha", &SetInitialAlpha::initialAlpha);
}

// A picture takes the opacity itself; a group of them through its CanvasGroup.
void SetInitialAlpha::onStart() {
    if (auto* g = getComponent<engine::ui::Graphic>()) g->setOpacity(initialAlpha);
    else if (auto* group = getComponent<engine::ui::CanvasGroup>()) group->alpha = initialAlpha;
}

} // namespace hivebreak
