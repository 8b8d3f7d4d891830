/*
 * Turns fills and blits into records on one list.
 */
#include "engine/render/NullBackend.h"

namespace engine::render {

void NullBackend::fill(const PixelRect& rect, Color8 colour, bool) {
    Blit b;
    b.target = rect;
    b.tint = colour;
    records_.push_back({nullptr, b});
}

void NullBackend::blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& blit) {
    // Only the raw pointer is stored; a record does not keep its sheet alive.
    records_.push_back({sheet.get(), blit});
}

} // namespace engine::render
