#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// A frame of a sprite sheet drawn at its object: the sheet's pivot sits on the object's
// position, one sheet pixel is one world unit times the object's scale (a negative x scale
// mirrors it), turned by the object's rotation, tinted by its colour and its material's.
class Sprite : public Drawable {
public:
    static void describe(ClassBuilder<Sprite>& c);

    AssetRef<SpriteSheet> image;
    // Index of the frame shown (clamped to the sheet's frames).
    int frame = 0;
    // Tint; channels above 1 are allowed and clamped when drawn.
    Rgba color = Rgba::white();
    Material material;
    // An outline one art pixel wide around the visible pixels (alpha 0: none, or the layer's
    // outline if the renderer gives the object's layer one).
    Rgba outline = Rgba::clear();

    // The shown frame's rectangle in sheet pixels (empty without an image).
    PixelRect rect() const;
    // The rectangle the sprite covers in the world (empty at the position without an image).
    Rect bounds() const;
    // Shows the first frame of the sheet's state `name`; false if the sheet has none.
    bool showState(std::string_view name);

    void draw(Painter& painter) override;

private:
    // bounds() for a position, a scale and a turn (degrees) already worked out; needs an image.
    Rect boundsAt(Vec3 position, Vec3 scale, float turn) const;
};

} // namespace engine::render
