#include "panels/EndPanel.h"

namespace hivebreak {

HB_COMPONENT(EndPanel);

void EndPanel::describe(engine::ClassBuilder<EndPanel>& c) { c.method("CallEndState", &EndPanel::CallEndState); }
void EndPanel::showPanel(float) {}
void EndPanel::CallEndState() {}

} // namespace hivebreak
