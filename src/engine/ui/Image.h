#pragma once
#include "engine/AssetRef.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture in the interface: a frame of a sheet stretched over its rectangle, or, with no
// image, a flat rectangle of its colour. Its colour tints the picture; its alpha is the opacity.
class Image : public Graphic {
public:
    AssetRef<render::SpriteSheet> image;
    int frame = 0;
    // Keeps the frame's proportions, centred in the rectangle.
    bool preserveAspect = false;

    static void describe(ClassBuilder<Image>& c);
    // The frame's own size in pixels (0, 0 without an image).
    Vec2 nativeSize() const;
    void draw(render::Painter& painter) override;
};

} // namespace engine::ui
