/*
 * Maps world or screen points, y up, to target pixels, y down, by subtracting y from the screen
 * height. The camera's scale and view are read once, at construction.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine::render {

Painter::Painter(Backend& backend, const Camera* camera)
    : backend_(backend), camera_(camera), height_(static_cast<float>(Screen::current().height)) {
    if (camera_) {
        ppu_ = camera_->pixelsPerUnit();
        view_ = camera_->worldView();
    }
}

Vec2 Painter::toTarget(Vec3 point) const {
    Vec3 s = camera_ ? camera_->worldToScreen(point) : point;
    return {s.x, height_ - s.y};
}

bool Painter::mayShow(const Rect& b) const { return !camera_ || b.overlaps(view_); }

PixelRect Painter::screenToTarget(const Rect& s) {
    // Rounds the edges and not the size, so rectangles sharing an edge meet exactly: x from 0.4 to
    // 1.6 becomes 0 to 2, width 2.
    int x0 = static_cast<int>(std::lround(s.x)), x1 = static_cast<int>(std::lround(s.xMax()));
    const float height = static_cast<float>(Screen::current().height);
    int y0 = static_cast<int>(std::lround(height - s.yMax())), y1 = static_cast<int>(std::lround(height - s.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine::render
