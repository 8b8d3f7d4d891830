/*
 * Derives texture data from a sheet without changing it. One part builds the pixels of a variant,
 * choosing art or outline, then mirroring, whitening and reordering bytes; another maps a frame's
 * rectangle into that mirrored result, so both must flip the same way. The rest scans alpha values
 * to tell how see-through the sheet or its frames are.
 */
#include "engine/render/TexturePixels.h"

#include <algorithm>

namespace engine::render {
namespace {

// Opaque `colour` (0xRRGGBB) on every clear pixel with a visible pixel of its own frame beside
// it; a frame's ring stays inside the frame, so neighbouring frames of the sheet never bleed in.
std::vector<std::uint32_t> outlineOf(const SpriteSheet& sheet, std::uint32_t colour) {
    const std::uint32_t on = (colour << 8) | 0xffu;
    const int w = sheet.pixelWidth();
    std::vector<std::uint32_t> ring(sheet.pixels().size(), 0u);
    // Reads the sheet, not the ring being built, so the outline stays one pixel thick.
    auto seen = [&sheet](int x, int y) { return (sheet.pixel(x, y) & 0xffu) != 0u; };
    for (const SpriteFrame& f : sheet.frames()) {
        const int x0 = f.rect.x, y0 = f.rect.y, x1 = f.rect.x + f.rect.w, y1 = f.rect.y + f.rect.h;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (seen(x, y)) continue;
                // The bounds tests come first so that a neighbour in the next frame is not
                // consulted. Diagonal neighbours do not count.
                const bool edge = (x > x0 && seen(x - 1, y)) || (x + 1 < x1 && seen(x + 1, y)) ||
                                  (y > y0 && seen(x, y - 1)) || (y + 1 < y1 && seen(x, y + 1));
                if (edge) ring[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = on;
            }
    }
    return ring;
}

} // namespace

std::vector<std::uint32_t> TexturePixels::make(const SpriteSheet& sheet, TextureVariant v, PixelOrder order,
                                               std::uint32_t ringColour) {
    const int w = sheet.pixelWidth(), h = sheet.pixelHeight();
    const std::vector<std::uint32_t>& pixels = sheet.pixels();
    const std::vector<std::uint32_t> ring = v.outline ? outlineOf(sheet, ringColour) : std::vector<std::uint32_t>{};
    const std::vector<std::uint32_t>& art = v.outline ? ring : pixels;
    std::vector<std::uint32_t> out(art.size());
    for (int y = 0; y < h; ++y) {
        // The whole sheet is mirrored, not each frame in place, which is why source() has to move
        // the rectangles.
        const int fromY = v.flipY ? h - 1 - y : y;
        const std::uint32_t* from = art.data() + static_cast<std::ptrdiff_t>(fromY) * w;
        std::uint32_t* to = out.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = from[v.flipX ? w - 1 - x : x];
            // Sets the colour bytes and keeps alpha, so clear pixels stay clear. It must precede
            // the reordering, as the mask assumes alpha in the low byte.
            if (v.silhouette) p |= 0xffffff00u;
            // Rotates alpha to the top: 0x11223344 becomes 0x44112233.
            to[x] = order == PixelOrder::Rgba ? p : (p >> 8) | (p << 24);
        }
    }
    return out;
}

PixelRect TexturePixels::source(const SpriteSheet& sheet, const PixelRect& r, TextureVariant v) {
    PixelRect s = r;
    // In a sheet 64 wide, a frame at x = 0 with width 16 moves to 64 - 0 - 16 = 48.
    if (v.flipX) s.x = sheet.pixelWidth() - r.x - r.w;
    if (v.flipY) s.y = sheet.pixelHeight() - r.y - r.h;
    return s;
}

bool TexturePixels::translucent(const SpriteSheet& sheet) {
    return std::any_of(sheet.pixels().begin(), sheet.pixels().end(), [](std::uint32_t p) {
        const std::uint32_t a = p & 0xffu;
        return a != 0u && a != 0xffu;
    });
}

std::vector<bool> TexturePixels::opaqueFrames(const SpriteSheet& sheet) {
    std::vector<bool> out;
    out.reserve(sheet.frames().size());
    for (const SpriteFrame& f : sheet.frames()) {
        bool opaque = true;
        // Both loops stop at the first pixel that is not fully opaque.
        for (int y = f.rect.y; y < f.rect.y + f.rect.h && opaque; ++y)
            for (int x = f.rect.x; x < f.rect.x + f.rect.w && opaque; ++x) opaque = (sheet.pixel(x, y) & 0xffu) == 0xffu;
        out.push_back(opaque);
    }
    return out;
}

} // namespace engine::render
