/*
 * Lays out text with SDL_ttf and paints it into RGBA pixels in memory. render() looks the text up
 * by cacheKey() and on a miss calls draw(), which breaks it with wrap(), measures the lines with
 * lineWidth() and collects their ink in a mask before colouring. Wrapping and alignment share the
 * same measuring function, so they agree on widths. The list holds the images in order of use and
 * the map points into it, so the two must change together.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr std::size_t kCacheSize = 256;

// Packs to 0xRRGGBBAA, rounding to the nearest step: 0.055, 0.043, 0.078, 1 become 14, 11, 20,
// 255, which is 0x0e0b14ff.
std::uint32_t pack(Rgba c) {
    auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// Splits UTF-8 into its characters (a malformed byte stands alone).
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE3 three. A stray continuation
        // byte counts as one, and so does a sequence cut off by the end of the text, so the loop
        // always advances and substr stays in range.
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
        if (i + n > s.size()) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Goes by byte count, not by script: three bytes or more means U+0800 and up. Kana are wide, but
// so is the euro sign; an accented Latin letter of two bytes is not.
bool isWide(const std::string& ch) {
    // Scripts written without spaces may break after any character.
    return ch.size() >= 3;
}

} // namespace

// The text comes last, so a separator inside it cannot shift the other fields. A disabled outline
// or shadow is written as "-", which lets styles that differ only in an unused colour share one
// image.
std::string TextRasterizer::cacheKey(const std::string& text, const TextStyle& s) {
    return s.font + '\x1f' + std::to_string(s.size) + '\x1f' + std::to_string(pack(s.color)) + '\x1f' +
           std::to_string(static_cast<int>(s.align)) + '\x1f' + std::to_string(s.wrapWidth) + '\x1f' +
           std::to_string(s.lineSpacing) + '\x1f' + (s.outline ? std::to_string(pack(s.outlineColor)) : "-") +
           '\x1f' + (s.shadow ? std::to_string(pack(s.shadowColor)) : "-") + '\x1f' + text;
}


TextRasterizer::TextRasterizer(std::vector<std::filesystem::path> fontFolders) : fonts_(std::move(fontFolders)) {}

int TextRasterizer::lineWidth(const std::string& line, const TextStyle& style) {
    TTF_Font* f = fonts_.get(style.font, style.size);
    int w = 0, h = 0;
    // A missing font or a failed measurement counts as width 0, so wrap() then takes everything as
    // fitting and leaves the paragraph on one line.
    if (!f || line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Each newline ends a paragraph, and an empty paragraph still yields a line: "a\n" gives "a" and
// "". For example, at 8 pixels a letter and a width of 24, "ab cdef" has the tokens "ab" and "
// cdef" and breaks into "ab", "cde" and "f".
std::vector<std::string> TextRasterizer::wrap(const std::string& text, const TextStyle& style) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (style.wrapWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            // Tokens: a word with the spaces before it, or one wide character.
            std::vector<std::string> tokens;
            std::string current;
            for (const std::string& ch : characters(paragraph)) {
                if (isWide(ch)) {
                    if (!current.empty()) tokens.push_back(current);
                    tokens.push_back(ch);
                    current.clear();
                } else if (ch == " " && !current.empty() && current.back() != ' ') {
                    tokens.push_back(current);
                    current = ' '; // a char, not " ": GCC 12 at -O3 sees a false overlap there
                } else {
                    current += ch;
                }
            }
            if (!current.empty()) tokens.push_back(current);
            std::string line;
            for (const std::string& token : tokens) {
                // Measures the joined string rather than adding widths, so kerning where the token
                // meets the line is counted.
                if (lineWidth(line + token, style) <= style.wrapWidth) {
                    line += token;
                    continue;
                }
                std::string rest = token;
                if (!line.empty()) {
                    lines.push_back(line);
                    line.clear();
                    // Spaces at a break are dropped so the new line does not start indented; a
                    // token of spaces alone vanishes. Spaces that open a paragraph stay, as the
                    // line is still empty then.
                    auto first = rest.find_first_not_of(' ');
                    rest.erase(0, first == std::string::npos ? rest.size() : first);
                }
                // A word longer than the line breaks between its letters.
                for (const std::string& ch : characters(rest)) {
                    // The empty check gives each line at least one character, even one wider than
                    // the limit; without it a blank line would come first.
                    if (!line.empty() && lineWidth(line + ch, style) > style.wrapWidth) {
                        lines.push_back(line);
                        line.clear();
                    }
                    line += ch;
                }
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

TextImage TextRasterizer::draw(const std::string& text, const TextStyle& style) {
    TextImage image;
    TTF_Font* font = fonts_.get(style.font, style.size);
    if (!font || text.empty()) return image;
    // A tab is a space on screen: the font would draw its control picture, a boxed "HT".
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '\t', ' ');
    std::vector<std::string> lines = wrap(shown, style);
    const int lineHeight = TTF_FontLineSkip(font) + style.lineSpacing;
    const int border = style.outline ? 1 : 0;
    const int extraRight = border + (style.shadow ? 1 : 0);
    std::vector<int> widths;
    int maxWidth = 0;
    for (const auto& l : lines) {
        widths.push_back(lineWidth(l, style));
        maxWidth = std::max(maxWidth, widths.back());
    }
    // Room for the effects: with outline and shadow, text 40 pixels wide needs 40 + 1 + 2 = 43,
    // one pixel on the left and two on the right.
    image.width = maxWidth + border + extraRight;
    image.height = static_cast<int>(lines.size()) * lineHeight + border + extraRight;
    // Text of newlines alone has no width, and a strongly negative line spacing can leave no
    // height. Stopping here also keeps a negative size out of the cast below.
    if (image.width <= 0 || image.height <= 0) return {};
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0u);

    // Ink mask of the whole text, then the layers: outline, shadow, letters.
    std::vector<std::uint8_t> ink(image.pixels.size(), 0);
    SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        // Solid rendering gives one byte per pixel, a palette index with 0 as background. Only the
        // mask is kept, so the colour passed here does not matter.
        SDL_Surface* s = TTF_RenderUTF8_Solid(font, lines[i].c_str(), white);
        if (!s) continue;
        int offsetX = border;
        // The room left beside the widest line: with widths 50 and 35 the slack is 15, so centring
        // shifts by 7 and right alignment by 15.
        int slack = maxWidth - widths[i];
        if (style.align == HorizontalAlign::Center) offsetX += slack / 2;
        else if (style.align == HorizontalAlign::Right) offsetX += slack;
        int offsetY = border + static_cast<int>(i) * lineHeight;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            // Rows are pitch bytes apart, which can be more than the width.
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                int tx = offsetX + x, ty = offsetY + y;
                // Clips to the image, since a glyph surface can be taller than the line step when
                // the spacing is negative.
                if (row[x] != 0 && tx >= 0 && ty >= 0 && tx < image.width && ty < image.height)
                    ink[static_cast<std::size_t>(ty * image.width + tx)] = 1;
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    auto inkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height && ink[static_cast<std::size_t>(y * image.width + x)];
    };
    const std::uint32_t letters = pack(style.color), outline = pack(style.outlineColor), shadow = pack(style.shadowColor);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t& px = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            // Letters win over the outline, and the outline over the shadow. The shadow test looks
            // up and left because the shadow falls down and right.
            if (inkAt(x, y)) { px = letters; continue; }
            if (style.shadow && inkAt(x - 1, y - 1)) px = shadow;
            if (style.outline) {
                // The break leaves just the inner loop; the test on px ends the outer one once the
                // outline is set.
                for (int dy = -1; dy <= 1 && px != outline; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && inkAt(x + dx, y + dy)) { px = outline; break; }
            }
        }
    }
    return image;
}

// The reference points into the cache and stays good until later calls push the entry out, so use
// it before rendering many other texts.
const TextImage& TextRasterizer::render(const std::string& text, const TextStyle& style) {
    if (text.empty()) return empty_;
    std::string key = cacheKey(text, style);
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating iterators, so the map entry needs no
        // update.
        cache_.splice(cache_.begin(), cache_, it->second);
        return it->second->second;
    }
    cache_.emplace_front(key, draw(text, style));
    index_[key] = cache_.begin();
    if (cache_.size() > kCacheSize) {
        // The key is read from the last node, so the map entry must go before the node does.
        index_.erase(cache_.back().first);
        cache_.pop_back();
    }
    return cache_.front().second;
}

} // namespace engine::ui
