#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Rgba.h"

namespace engine::ui {

// Base of every visible user-interface element (image, raw image, text). Pointers hit it
// where its rectangle is, if it is a raycast target.
class Graphic : public Component {
public:
    Rgba color = Rgba::white();
    bool raycastTarget = true;
    // Set by the control that owns the graphic (per-state colours); multiplies `color`.
    Rgba tint = Rgba::white();

    static void describe(ClassBuilder<Graphic>& c);
    // The colour it is drawn in: color x tint, alpha also x the canvas groups above it.
    Rgba drawColor() const;
};

} // namespace engine::ui
