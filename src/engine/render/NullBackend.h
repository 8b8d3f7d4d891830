#pragma once
#include <vector>

#include "engine/render/Backend.h"

namespace engine::render {

// A back end without SDL: draws nothing, records the quads of the current frame (tests
// read the draw order from it) and keeps no pixels.
class NullBackend : public Backend {
public:
    // One quad or fill as drawn.
    struct Record {
        const SpriteSheet* sheet; // nullptr for a fill
        Blit blit;                // for a fill: the target rectangle and the colour in tint
    };
    void beginFrame() override { records_.clear(); }
    void setClip(const PixelRect*) override {}
    void fill(const PixelRect& rect, Color8 colour, bool) override;
    void blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& blit) override;
    void endFrame() override {}
    bool readFrame(std::vector<std::uint32_t>&) override { return false; }
    // The quads and fills of the last frame, in drawing order.
    const std::vector<Record>& records() const { return records_; }

private:
    std::vector<Record> records_;
};

} // namespace engine::render
