#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// A layout group that lines its children up top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    static void describe(ClassBuilder<VerticalLayoutGroup>& c) { c.inherit<LayoutGroup>(); }
};

} // namespace engine::ui
