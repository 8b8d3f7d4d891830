#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"

namespace hivebreak {

// Moves a highlight frame onto its control when the control is selected.
class SelectedImageUI : public engine::Component, public engine::ui::SelectHandler {
public:
    engine::ComponentRef<engine::ui::Image> selectedImage;
    // Added to the frame's width and height, interface pixels.
    float offset = 10.0f;

    static void describe(engine::ClassBuilder<SelectedImageUI>& c);
    void onSelect() override;
    // Not called by the event system itself; a scene binding calls it.
    void onDeselect() override {}
    void OnDeselect();
};

} // namespace hivebreak
