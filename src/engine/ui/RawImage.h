#pragma once
#include "engine/AssetRef.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture showing any part of a whole sheet: `uvRect` picks it in texture coordinates
// (0..1, origin bottom-left of the sheet), clamped to the sheet.
class RawImage : public Graphic {
public:
    AssetRef<render::SpriteSheet> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void describe(ClassBuilder<RawImage>& c);
    // The sheet pixels `uvRect` covers (top-left origin).
    render::PixelRect sourcePixels() const;
    void draw(render::Painter& painter) override;
};

} // namespace engine::ui
