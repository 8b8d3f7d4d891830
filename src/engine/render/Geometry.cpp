/*
 * Turns float colours into bytes; a channel of 0.5 gives 127.5, which rounds away from zero to
 * 128.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace engine::render {

namespace {
std::uint8_t channel(float v) {
    if (!(v > 0.0f)) return 0; // also NaN
    return static_cast<std::uint8_t>(roundToInt(std::min(v, 1.0f) * 255.0f));
}
} // namespace

Color8 toColor8(const Rgba& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

} // namespace engine::render
