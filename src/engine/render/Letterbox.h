#pragma once
#include <optional>

#include "engine/Vec2.h"
#include "engine/render/Geometry.h"

namespace engine::render {

// Where the 640 x 360 reference picture sits in a window: scaled by a whole number when the
// window holds at least one whole copy, by the largest fraction that fits otherwise; centred,
// with black bars on the sides (pillarbox) or above and below (letterbox).
struct Letterbox {
    // Output pixels per reference pixel.
    float scale = 1.0f;
    // The picture's rectangle in output pixels (top-left origin).
    PixelRect picture;

    // The fit for an output of `width` x `height` pixels (both > 0).
    static Letterbox fit(int width, int height);
    // A window point (output pixels, top-left origin) as a point of the reference screen
    // (pixels, origin bottom-left, y up, as cameras use); nothing when it falls on a bar.
    std::optional<Vec2> toScreen(Vec2 windowPoint) const;
};

} // namespace engine::render
