/*
 * Holds the component macro for the row layout; LayoutGroup::layout does the placing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {

HB_COMPONENT(HorizontalLayoutGroup);

} // namespace engine::ui
