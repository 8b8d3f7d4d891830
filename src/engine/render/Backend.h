#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Vec2.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// One textured quad: a rectangle of a sheet's pixels drawn into a target rectangle.
struct Blit {
    PixelRect source;      // sheet pixels
    PixelRect target;      // target pixels (top-left origin, y down)
    float angle = 0.0f;    // degrees, clockwise on the target
    Vec2 centre{};         // point of `target` (from its top-left) the quad turns about
    bool flipX = false;
    bool flipY = false;
    Color8 tint{};
    bool silhouette = false; // every visible pixel in the tint's colour
    bool outline = false;    // the art's outline (the clear pixels beside it) in the tint's colour
    int frame = -1;          // the sheet's frame `source` is, by number; -1 for any other part
};

// What the renderer draws with: the target (the screen's size, see Screen) and its textures.
class Backend {
public:
    virtual ~Backend() = default;
    // Starts a frame (the target keeps the last frame until drawn over).
    virtual void beginFrame() = 0;
    // Limits drawing to `clip` (target pixels); nullptr lifts the limit.
    virtual void setClip(const PixelRect* clip) = 0;
    // Fills a rectangle of target pixels; `blend` mixes by alpha, otherwise replaces.
    virtual void fill(const PixelRect& rect, Color8 colour, bool blend) = 0;
    // Draws part of a sheet; its textures are made on first use and kept.
    virtual void blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& blit) = 0;
    // Ends the frame (a window back end presents it).
    virtual void endFrame() = 0;
    // The last finished frame as 0xRRGGBBAA pixels, row by row, frameSize() big; false if
    // this back end keeps no pixels.
    virtual bool readFrame(std::vector<std::uint32_t>& out) = 0;
    // The target's size in pixels.
    virtual ScreenSize frameSize() const { return {}; }
};

} // namespace engine::render
