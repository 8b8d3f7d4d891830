#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/render/Drawable.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// A user-interface picture in screen pixels: a frame of a sheet stretched over `rect`, or
// with no image a flat rectangle of its colour (a full-screen one is the fade element).
// Its colour's alpha is its opacity.
class Image : public Drawable {
public:
    static void describe(ClassBuilder<Image>& c);

    AssetRef<SpriteSheet> image;
    int frame = 0;
    Rgba color = Rgba::white();
    // Screen pixels, origin bottom-left.
    Rect rect{0.0f, 0.0f, 16.0f, 16.0f};
    // Covers the whole screen whatever `rect` says.
    bool fullScreen = false;

    // Opacity 0..1 (the colour's alpha).
    float opacity() const { return color.a; }
    void setOpacity(float a) { color.a = a; }

    bool screenSpace() const override { return true; }
    void draw(Painter& painter) override;
};

} // namespace engine::render
