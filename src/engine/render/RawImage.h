#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// A user-interface picture showing any part of a whole sheet: `uvRect` picks it in texture
// coordinates (0..1 of the sheet, origin bottom-left), stretched over `rect`.
class RawImage : public Drawable {
public:
    static void describe(ClassBuilder<RawImage>& c);

    AssetRef<SpriteSheet> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    Rgba color = Rgba::white();
    // Screen pixels, origin bottom-left.
    Rect rect{0.0f, 0.0f, 16.0f, 16.0f};

    // The part of the sheet shown, in sheet pixels (clamped to the sheet).
    PixelRect sourcePixels() const;
    bool screenSpace() const override { return true; }
    void draw(Painter& painter) override;
};

} // namespace engine::render
