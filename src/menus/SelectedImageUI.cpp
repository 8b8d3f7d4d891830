/*
 * Puts a highlight frame around a control by making the frame its sibling and copying the
 * control's layout. The frame's size comes from the control's graphic plus offset. Scene bindings
 * reach both halves by name: OnSelect places the frame, OnDeselect empties its picture and takes
 * it out of the control's parent.
 */
#include "menus/SelectedImageUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace hivebreak {

HB_COMPONENT(SelectedImageUI);

void SelectedImageUI::describe(engine::ClassBuilder<SelectedImageUI>& c) {
    c.field("selectedImage", &SelectedImageUI::selectedImage).field("offset", &SelectedImageUI::offset);
    c.method("OnSelect", &SelectedImageUI::onSelect).method("OnDeselect", &SelectedImageUI::OnDeselect);
}

void SelectedImageUI::onSelect() {
    engine::ui::Image* frame = selectedImage.get();
    auto* control = object().getComponent<engine::ui::RectTransform>();
    if (!frame || !control) return;
    // Anchors and anchored position are measured against the parent, so the values copied below
    // land on the control only once both share one parent.
    frame->object().setParent(object().parent(), false);
    auto* box = frame->object().getComponent<engine::ui::RectTransform>();
    if (!box) box = frame->object().addComponent<engine::ui::RectTransform>();
    box->anchorMin = control->anchorMin;
    box->anchorMax = control->anchorMax;
    box->pivot = control->pivot;
    box->anchoredPosition = control->anchoredPosition;
    engine::Vec2 size = control->size();
    auto* selectable = object().getComponent<engine::ui::Selectable>();
    engine::ui::Graphic* target = selectable && selectable->targetGraphic ? selectable->targetGraphic.get()
                                                                          : object().getComponent<engine::ui::Graphic>();
    // An image that keeps its aspect may not fill its rectangle, so the frame takes the native
    // size instead: a 64 x 48 picture with an offset of 10 gives a 74 x 58 frame.
    if (auto* image = dynamic_cast<engine::ui::Image*>(target); image && image->preserveAspect && image->image)
        size = image->nativeSize();
    box->setSize({size.x + offset, size.y + offset});
}

void SelectedImageUI::OnDeselect() {
    engine::ui::Image* frame = selectedImage.get();
    if (!frame) return;
    frame->image = {};
    frame->object().setParent(nullptr, false);
}

} // namespace hivebreak
