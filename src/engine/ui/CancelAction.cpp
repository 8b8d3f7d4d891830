/*
 * Finds which screen answers a cancel and runs its bindings, which do nothing while the component
 * is inactive or disabled.
 */
#include "engine/ui/CancelAction.h"

#include "engine/Engine.h"

namespace engine::ui {

HB_COMPONENT(CancelAction);

void CancelAction::describe(ClassBuilder<CancelAction>& c) {
    c.field("onCancel", &CancelAction::onCancel);
    c.method("trigger", &CancelAction::trigger);
}

CancelAction* CancelAction::current() {
    CancelAction* last = nullptr;
    Engine::instance().activeScene().forEach(
        [&](SceneObject& o) {
            // Each match replaces the one before, so with A and then B active, B is returned.
            if (auto* a = o.getComponent<CancelAction>(); a && a->isActiveAndEnabled()) last = a;
            return true;
        },
        false);
    return last;
}

void CancelAction::trigger() {
    if (isActiveAndEnabled()) invokeAll(onCancel);
}

} // namespace engine::ui
