#pragma once
#include "engine/ClassInfo.h"
#include "engine/ui/Graphic.h"

namespace hivebreak {

// The scan-line picture: one screen row in every `period` darkened by its colour (alpha is the
// strength), over its rectangle. Drawn as thin fills, not as a stretched texture: a blended
// texture over the whole screen costs the software renderer about four frames' drawing.
class ScanlineImage : public engine::ui::Graphic {
public:
    int period = 2; // screen rows from one line to the next, >= 2

    static void describe(engine::ClassBuilder<ScanlineImage>& c);
    void draw(engine::render::Painter& painter) override;
};

} // namespace hivebreak
