/*
 * Holds a finished sheet and answers lookups on it by state name, frame number or pixel position.
 * The data is set once by the constructor and only read afterwards, so references and pointers
 * handed out stay good as long as the sheet lives.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>

namespace engine::render {

SpriteSheet::SpriteSheet(int frameWidth, int frameHeight, Vec2 pivot, std::vector<SpriteState> states,
                         std::vector<SpriteFrame> frames, int pixelWidth, int pixelHeight,
                         std::vector<std::uint32_t> pixels)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), pivot_(pivot), states_(std::move(states)),
      frames_(std::move(frames)), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), pixels_(std::move(pixels)) {}

const SpriteState* SpriteSheet::state(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const SpriteFrame& SpriteSheet::frame(int index) const { return frames_[static_cast<std::size_t>(clampFrame(index))]; }

int SpriteSheet::clampFrame(int index) const {
    // With 5 frames, index 9 gives 4 and -1 gives 0. Without frames last is -1, and the max keeps
    // clamp's upper bound from falling below its lower one.
    int last = static_cast<int>(frames_.size()) - 1;
    return std::clamp(index, 0, std::max(last, 0));
}

std::uint32_t SpriteSheet::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixelWidth_) + static_cast<std::size_t>(x)];
}

} // namespace engine::render
