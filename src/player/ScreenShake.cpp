#include "player/ScreenShake.h"

namespace hivebreak {

HB_COMPONENT(ScreenShake);

void ScreenShake::describe(engine::ClassBuilder<ScreenShake>& c) {
    c.field("intensity", &ScreenShake::intensity).field("degradation", &ScreenShake::degradation);
    c.field("direction", &ScreenShake::direction).method("setCameraShake", &ScreenShake::setCameraShake);
}

void ScreenShake::setCameraShake() {}

} // namespace hivebreak
