#pragma once
#include <optional>

#include "engine/Vec2.h"
#include "engine/render/Geometry.h"

namespace engine::render {

// Where the picture (the target, 640 x 360 at 16:9) sits in a window: scaled by a whole number when the
// window holds at least one whole copy, by the largest fraction that fits otherwise; centred,
// with black bars on the sides (pillarbox) or above and below (letterbox).
struct Letterbox {
    // Output pixels per reference pixel.
    float scale = 1.0f;
    // The picture's rectangle in output pixels (top-left origin).
    PixelRect picture;
    // The picture's own size (target pixels).
    ScreenSize source;

    // The fit of a `source` picture into an output of `width` x `height` pixels (both > 0).
    static Letterbox fit(int width, int height, ScreenSize source = {});
    // A window point (output pixels, top-left origin) as a point of the reference screen
    // (pixels, origin bottom-left, y up, as cameras use); nothing when it falls on a bar.
    std::optional<Vec2> toScreen(Vec2 windowPoint) const;
};

} // namespace engine::render
