#include "engine/render/Painter.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine::render {

Painter::Painter(Backend& backend, const Camera* camera) : backend_(backend), camera_(camera) {
    if (camera_) {
        ppu_ = camera_->pixelsPerUnit();
        view_ = camera_->worldView();
    }
}

Vec2 Painter::toTarget(Vec3 point) const {
    Vec3 s = camera_ ? camera_->worldToScreen(point) : point;
    return {s.x, static_cast<float>(kReferenceHeight) - s.y};
}

bool Painter::mayShow(const Rect& b) const { return !camera_ || b.overlaps(view_); }

PixelRect Painter::screenToTarget(const Rect& s) {
    int x0 = static_cast<int>(std::lround(s.x)), x1 = static_cast<int>(std::lround(s.xMax()));
    int y0 = static_cast<int>(std::lround(kReferenceHeight - s.yMax())), y1 = static_cast<int>(std::lround(kReferenceHeight - s.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine::render
