#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"
#include "engine/render/Geometry.h"

namespace engine::render {

// One named run of frames of a sheet ("Idle", "Run"), with its timing.
struct SpriteState {
    std::string name;
    // Index of the first frame in the sheet and the number of frames.
    int firstFrame = 0;
    int frameCount = 0;
    // Plays again from the first frame after the last one.
    bool loop = true;
};

// One frame: where it sits in the sheet's pixels and how long it shows, seconds.
struct SpriteFrame {
    PixelRect rect;
    float duration = 0.1f;
};

// A sheet of pixel art: every frame has the same size and pivot. Each state starts a row of
// frames; a state longer than a row goes on in the rows below, so one long state does not
// widen every row. Pixels are straight (not premultiplied) RGBA bytes.
class SpriteSheet {
public:
    // Most frames to a row, and most pixels of the whole sheet each way (a texture size
    // every renderer can hold).
    static constexpr int kRowFrames = 16;
    static constexpr int kMaxSide = 4096;
    // Frames to a row for frames `frameWidth` pixels wide (1..kMaxSide): kRowFrames, or fewer
    // to keep a row within kMaxSide.
    static int rowFrames(int frameWidth) { return frameWidth * kRowFrames <= kMaxSide ? kRowFrames : kMaxSide / frameWidth; }

    // A sheet as the loader builds it; `pixels` holds pixelWidth x pixelHeight values and
    // every frame's rectangle lies inside them.
    SpriteSheet(int frameWidth, int frameHeight, Vec2 pivot, std::vector<SpriteState> states,
                std::vector<SpriteFrame> frames, int pixelWidth, int pixelHeight,
                std::vector<std::uint32_t> pixels);

    // Size of one frame, pixels.
    int frameWidth() const { return frameWidth_; }
    int frameHeight() const { return frameHeight_; }
    // The pixel (from the frame's top-left, y down) that sits on the object's position.
    Vec2 pivot() const { return pivot_; }
    const std::vector<SpriteState>& states() const { return states_; }
    const std::vector<SpriteFrame>& frames() const { return frames_; }
    // The state of that name, or nullptr.
    const SpriteState* state(std::string_view name) const;
    // Frame `index` clamped to the sheet's frames; precondition: the sheet has a frame.
    const SpriteFrame& frame(int index) const;
    // The number of the frame frame(index) returns.
    int clampFrame(int index) const;
    // The whole sheet's pixels, row by row, each 0xRRGGBBAA.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // The pixel at (x, y) of the sheet as 0xRRGGBBAA; 0 outside.
    std::uint32_t pixel(int x, int y) const;

private:
    int frameWidth_;
    int frameHeight_;
    Vec2 pivot_;
    std::vector<SpriteState> states_;
    std::vector<SpriteFrame> frames_;
    int pixelWidth_;
    int pixelHeight_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace engine::render
