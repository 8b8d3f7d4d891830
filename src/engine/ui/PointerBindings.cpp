#include "engine/ui/PointerBindings.h"

namespace engine::ui {

HB_COMPONENT(PointerBindings);

void PointerBindings::describe(ClassBuilder<PointerBindings>& c) {
    c.field("onPress", &PointerBindings::onPress).field("onRelease", &PointerBindings::onRelease);
}

void PointerBindings::onPointerDown(const PointerEvent&) {
    if (holders_++ == 0) invokeAll(onPress);
}

void PointerBindings::onPointerUp(const PointerEvent&) {
    if (holders_ == 0) return;
    if (--holders_ == 0) invokeAll(onRelease);
}

void PointerBindings::onDisable() {
    // A panel hidden under a finger must not leave its button held down.
    if (holders_ > 0) {
        holders_ = 0;
        invokeAll(onRelease);
    }
}

} // namespace engine::ui
