#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

// The words and numbers of the sheet and palette format (docs/sprites.md). One definition of
// a blank for trimming and for splitting, so a line that trims to something has a first word.
class SpriteText {
public:
    SpriteText() = delete;
    // True for the bytes that separate words and pad lines: space, tab, carriage return,
    // form feed and vertical tab (a line ends at '\n').
    static bool isBlank(char c);
    // `line` without the blanks at either end.
    static std::string_view trim(std::string_view line);
    // The words of `line` between blanks; empty only if the line is all blanks.
    static std::vector<std::string> words(std::string_view line);
    // A whole number of -100000..100000 written in full ("12", "-3"); false otherwise.
    static bool parseInt(const std::string& s, int& out);
    // A finite number written in full ("0.25", "8"); false otherwise.
    static bool parseFloat(const std::string& s, float& out);
    // "#rrggbb", "#rrggbbaa", "none" or "transparent" as 0xRRGGBBAA; false otherwise.
    static bool parseColour(const std::string& s, std::uint32_t& out);
    // `text` in single quotes for an error message, control bytes written as \xNN so the
    // message stays one plain line.
    static std::string quote(std::string_view text);
};

} // namespace engine::render
