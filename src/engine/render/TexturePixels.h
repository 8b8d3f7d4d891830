#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/SpriteSheet.h"

namespace engine::render {

// One of the textures a sheet is drawn from: its art, its white silhouette or its white outline
// (the clear pixels round the art, inside each frame), each also
// mirrored left to right and/or upside down, and each either blended or copied (for frames
// without a see-through pixel). A plain copy of a mirrored texture costs SDL's software
// renderer a fraction of a flipping copy of the art, and a copy a fraction of a blend.
struct TextureVariant {
    bool silhouette = false;
    bool flipX = false;
    bool flipY = false;
    bool copied = false; // drawn without blending; the pixels are the same
    bool outline = false; // white where the art is clear next to its own frame's art (4 ways)

    // Number of variants a sheet can have.
    static constexpr int kCount = 32;
    // This variant's slot, 0..kCount-1.
    constexpr int index() const {
        return (outline ? 16 : 0) | (copied ? 8 : 0) | (silhouette ? 4 : 0) | (flipY ? 2 : 0) | (flipX ? 1 : 0);
    }
};

// Byte order of a texture's pixels, highest byte first: 0xRRGGBBAA or 0xAARRGGBB.
enum class PixelOrder { Rgba, Argb };

// A sheet's pixels laid out for one texture variant.
class TexturePixels {
public:
    TexturePixels() = delete;
    // The variant's pixels, sheet-sized, row by row from the top, in `order`. A silhouette is
    // white with the art's own alpha (tinted when drawn).
    // An outline is opaque `ring` (0xRRGGBB).
    static std::vector<std::uint32_t> make(const SpriteSheet& sheet, TextureVariant variant, PixelOrder order,
                                           std::uint32_t ring = 0xffffffu);
    // Where `rect` (sheet pixels) lies in the variant's texture.
    static PixelRect source(const SpriteSheet& sheet, const PixelRect& rect, TextureVariant variant);
    // True if some pixel of the sheet is neither fully clear nor fully opaque.
    static bool translucent(const SpriteSheet& sheet);
    // For each frame of the sheet, by number: true if all its pixels are opaque.
    static std::vector<bool> opaqueFrames(const SpriteSheet& sheet);
};

} // namespace engine::render
