#pragma once
#include <cstdint>

#include "engine/ClassInfo.h"
#include "engine/Rect.h"

namespace engine::render {

// Width and height of the reference view every frame is drawn into, pixels.
inline constexpr int kReferenceWidth = 640;
inline constexpr int kReferenceHeight = 360;

// A screen's or a target's size in whole pixels (the reference view by default).
struct ScreenSize {
    int width = kReferenceWidth;
    int height = kReferenceHeight;
    constexpr bool operator==(const ScreenSize&) const = default;
};

// A rectangle in whole pixels of a texture or of the target (origin top-left, y down).
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// A colour as the target stores it, after clamping.
struct Color8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color8&) const = default;
};

// Clamps every channel of a colour to 0..1 and converts it to bytes (values above 1, such as
// bright explosion colours, draw as full channels).
Color8 toColor8(const Rgba& c);
// The nearest whole number, halves away from zero: std::lround's result without the library
// call (exact, as a float plus a half is exact in double). Precondition: |v| < 2^31.
constexpr int roundToInt(float v) {
    const double d = v;
    return static_cast<int>(d < 0.0 ? d - 0.5 : d + 0.5);
}
// Channel-wise product of two colours (a tint of a tint).
constexpr Rgba multiply(const Rgba& a, const Rgba& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace engine::render
