/*
 * Splits lines of the sprite format into words and converts words to numbers and colours. The
 * parsers report failure by returning false and leave `out` untouched then, so callers word the
 * error themselves, with quote() making the offending text printable.
 */
#include "engine/render/SpriteText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::render {

bool SpriteText::isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view SpriteText::trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    // Still a view into the caller's text, which must outlive it.
    return s;
}

std::vector<std::string> SpriteText::words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // After trailing blanks both indices stand at the end; the test keeps an empty word out.
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

bool SpriteText::parseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // strtol saturates on overflow, so the range check refuses such numbers too. The `*end` check
    // refuses leftovers such as "12px".
    if (s.empty() || *end != '\0' || v < -100000 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool SpriteText::parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Refuses "inf" and "nan", which strtof accepts, and values too large for a float.
    if (s.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool SpriteText::parseColour(const std::string& s, std::uint32_t& out) {
    if (s == "none" || s == "transparent") { out = 0; return true; }
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    std::uint32_t bits = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        bits = bits * 16 + static_cast<std::uint32_t>(d);
    }
    // Six digits get full alpha: "#ff8000" becomes 0xff8000ff. Eight digits fill all 32 bits and
    // carry their own alpha.
    out = s.size() == 7 ? (bits << 8) | 0xffu : bits;
    return true;
}

std::string SpriteText::quote(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes from 128 up pass unchanged, so UTF-8 text stays readable.
        if (b >= 32 && b != 127) { out += c; continue; }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", b);
        out += hex;
    }
    return out + "'";
}

} // namespace engine::render
