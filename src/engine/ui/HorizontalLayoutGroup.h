#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// A layout group that lines its children up left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    static void describe(ClassBuilder<HorizontalLayoutGroup>& c) { c.inherit<LayoutGroup>(); }
};

} // namespace engine::ui
