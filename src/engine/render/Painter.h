#pragma once
#include <cstdint>

#include "engine/Rgba.h"
#include "engine/Vec3.h"
#include "engine/render/Backend.h"
#include "engine/render/Geometry.h"

namespace engine::render {

class Camera;

// What a drawable draws through: the back end and, for the world, the camera's mapping from
// world units to target pixels (top-left origin, y down).
class Painter {
public:
    // `camera` nullptr: screen space (screen pixels, origin bottom-left, y up).
    Painter(Backend& backend, const Camera* camera);
    Backend& backend() const { return backend_; }
    const Camera* camera() const { return camera_; }
    // Target pixels per world unit (1 in screen space).
    float pixelsPerUnit() const { return ppu_; }
    // A world point (or a screen point in screen space) in target pixels.
    Vec2 toTarget(Vec3 point) const;
    // True if a world rectangle can show in the camera's view (always true in screen space).
    bool mayShow(const Rect& worldBounds) const;
    // A screen rectangle (origin bottom-left) in target pixels, snapped to whole pixels.
    static PixelRect screenToTarget(const Rect& screen);
    // Sprites of objects on the layers in `layerMask` (bit n = layer n) get a one-art-pixel
    // outline in `colour` (alpha 0: none).
    void setLayerOutline(std::uint32_t layerMask, Rgba colour) { outlineMask_ = layerMask; outline_ = colour; }
    // The outline for a sprite on `layer` (0..31): clear when the layer has none.
    Rgba layerOutline(int layer) const {
        return (outlineMask_ >> static_cast<unsigned>(layer)) & 1u ? outline_ : Rgba::clear();
    }

private:
    Backend& backend_;
    const Camera* camera_;
    float ppu_ = 1.0f;
    Rect view_{};
    float height_; // the target's height in pixels
    std::uint32_t outlineMask_ = 0;
    Rgba outline_ = Rgba::clear();
};

} // namespace engine::render
