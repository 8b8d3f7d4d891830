/*
 * Applies the component macro; the layout itself comes from LayoutGroup.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

HB_COMPONENT(VerticalLayoutGroup);

} // namespace engine::ui
