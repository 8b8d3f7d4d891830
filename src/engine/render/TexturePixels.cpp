#include "engine/render/TexturePixels.h"

#include <algorithm>

namespace engine::render {

std::vector<std::uint32_t> TexturePixels::make(const SpriteSheet& sheet, TextureVariant v, PixelOrder order) {
    const int w = sheet.pixelWidth(), h = sheet.pixelHeight();
    const std::vector<std::uint32_t>& art = sheet.pixels();
    std::vector<std::uint32_t> out(art.size());
    for (int y = 0; y < h; ++y) {
        const int fromY = v.flipY ? h - 1 - y : y;
        const std::uint32_t* from = art.data() + static_cast<std::ptrdiff_t>(fromY) * w;
        std::uint32_t* to = out.data() + static_cast<std::ptrdiff_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = from[v.flipX ? w - 1 - x : x];
            if (v.silhouette) p |= 0xffffff00u;
            to[x] = order == PixelOrder::Rgba ? p : (p >> 8) | (p << 24);
        }
    }
    return out;
}

PixelRect TexturePixels::source(const SpriteSheet& sheet, const PixelRect& r, TextureVariant v) {
    PixelRect s = r;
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

std::vector<bool> TexturePixels::opaqueCells(const SpriteSheet& sheet) {
    const int fw = sheet.frameWidth(), fh = sheet.frameHeight();
    if (fw <= 0 || fh <= 0) return {};
    const int columns = sheet.pixelWidth() / fw, rows = sheet.pixelHeight() / fh;
    std::vector<bool> out(static_cast<std::size_t>(columns * rows), true);
    for (int y = 0; y < rows * fh; ++y)
        for (int x = 0; x < columns * fw; ++x)
            if ((sheet.pixel(x, y) & 0xffu) != 0xffu) out[static_cast<std::size_t>((y / fh) * columns + x / fw)] = false;
    return out;
}

int TexturePixels::cellOf(const SpriteSheet& sheet, const PixelRect& r) {
    const int fw = sheet.frameWidth(), fh = sheet.frameHeight();
    if (r.w != fw || r.h != fh || fw <= 0 || fh <= 0 || r.x < 0 || r.y < 0 || r.x % fw != 0 || r.y % fh != 0) return -1;
    const int columns = sheet.pixelWidth() / fw;
    if (r.x + fw > columns * fw || r.y + fh > sheet.pixelHeight()) return -1;
    return (r.y / fh) * columns + r.x / fw;
}

} // namespace engine::render
