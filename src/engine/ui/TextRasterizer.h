#pragma once
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "engine/Rgba.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextImage.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };

// How to draw one text.
struct TextStyle {
    std::string font = "unifont";
    int size = 16;                // pixels
    Rgba color = Rgba::white();
    HorizontalAlign align = HorizontalAlign::Left;
    int wrapWidth = 0;            // pixels; 0 keeps each line whole
    int lineSpacing = 0;          // extra pixels between lines
    bool outline = false;         // one pixel all round, for text over the arena
    Rgba outlineColor{0.055f, 0.043f, 0.078f, 1.0f};
    bool shadow = false;          // one pixel down and right
    Rgba shadowColor{0.055f, 0.043f, 0.078f, 1.0f};
};

// Turns UTF-8 texts into crisp pixel images (no smoothing), wrapping on spaces and, for
// scripts without spaces, between characters. Results are cached (the last few hundred).
class TextRasterizer {
public:
    // Fonts are looked up in `fontFolders`.
    explicit TextRasterizer(std::vector<std::filesystem::path> fontFolders);

    // The text drawn in `style`; an empty image for an empty text or a missing font.
    const TextImage& render(const std::string& text, const TextStyle& style);
    // The lines a text breaks into at `style.wrapWidth`.
    std::vector<std::string> wrap(const std::string& text, const TextStyle& style);
    // Width in pixels of one line.
    int lineWidth(const std::string& line, const TextStyle& style);
    // The fonts it uses.
    Fonts& fonts() { return fonts_; }
    // A key that tells apart every text and style that draw differently.
    static std::string cacheKey(const std::string& text, const TextStyle& style);

private:
    TextImage draw(const std::string& text, const TextStyle& style);

    Fonts fonts_;
    // Most recently used at the front; bounded so that changing texts (clocks) do not pile up.
    std::list<std::pair<std::string, TextImage>> cache_;
    std::map<std::string, std::list<std::pair<std::string, TextImage>>::iterator> index_;
    TextImage empty_;
};

} // namespace engine::ui
