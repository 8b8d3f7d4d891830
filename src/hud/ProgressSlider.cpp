#include "hud/ProgressSlider.h"

namespace hivebreak {

HB_COMPONENT(ProgressSlider);

void ProgressSlider::describe(engine::ClassBuilder<ProgressSlider>& c) {
    c.field("initialLife", &ProgressSlider::initialLife);
}
void ProgressSlider::setMaximum(float) {}

} // namespace hivebreak
