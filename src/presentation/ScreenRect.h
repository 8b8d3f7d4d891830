#pragma once
#include "engine/Rect.h"
#include "engine/Rgba.h"

namespace engine::render {
class Camera;
}

namespace hivebreak {

// What a camera sees, in world units: the rectangle a parallax layer's tiles must cover.
class ScreenRect {
public:
    engine::Rect rect; // world units, lower-left corner and size

    // Fits `rect` to the camera's view: centred on it, 2 x its orthographic size high and as
    // wide as its viewport's shape (a camera boxed to 16:9 on a tablet shows a 16:9 view).
    void UpdateBoundary(const engine::render::Camera& camera);
    // Debug lines along the four edges of `r` (world units), as debug log lines.
    static void DrawBoundary(const engine::Rect& r, engine::Rgba color);
};

} // namespace hivebreak
