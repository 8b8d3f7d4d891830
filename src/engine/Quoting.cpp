#include "engine/Quoting.h"

namespace engine {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the well-formed UTF-8 sequence at the start of `s` and its code point, or 0
// when the first byte does not start one (overlong forms, surrogates and values beyond
// U+10FFFF are not well formed).
std::size_t decode(std::string_view s, char32_t& cp) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xbf; // range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) n = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        n = 3;
        if (lead == 0xe0) lo = 0xa0;
        if (lead == 0xed) hi = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        n = 4;
        if (lead == 0xf0) lo = 0x90;
        if (lead == 0xf4) hi = 0x8f;
    } else {
        return 0;
    }
    if (s.size() < n || b(1) < lo || b(1) > hi) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (b(i) < 0x80 || b(i) > 0xbf) return 0;
    cp = lead & (0x7f >> n);
    for (std::size_t i = 1; i < n; ++i) cp = (cp << 6) | (b(i) & 0x3f);
    return n;
}

// Characters beyond ASCII that move or break the line, or turn text around, when shown.
bool isLayoutControl(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9f) || cp == 0x2028 || cp == 0x2029 || cp == 0x200e || cp == 0x200f ||
           (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
}

void appendByte(std::string& out, unsigned char c) {
    switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
    }
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}

void appendCodePoint(std::string& out, char32_t cp) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xf];
}

// Escapes `text` into `out`; with `quoting`, also `\` and `'`. Stops before the character
// that would take the input past `maxBytes`; returns true if all of `text` went in.
bool escape(std::string& out, std::string_view text, bool quoting, std::size_t maxBytes) {
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t cp = 0;
        const std::size_t n = decode(text.substr(at), cp);
        if (at + (n ? n : 1) > maxBytes) return false;
        if (n == 0) {
            appendByte(out, static_cast<unsigned char>(text[at]));
            at += 1;
            continue;
        }
        if (cp < 0x20 || cp == 0x7f) appendByte(out, static_cast<unsigned char>(cp));
        else if (isLayoutControl(cp)) appendCodePoint(out, cp);
        else if (quoting && (cp == '\\' || cp == '\'')) (out += '\\') += static_cast<char>(cp);
        else out.append(text.substr(at, n));
        at += n;
    }
    return true;
}

} // namespace

std::string quote(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(text.size() < maxBytes ? text.size() + 2 : maxBytes + 5);
    out += '\'';
    const bool whole = escape(out, text, true, maxBytes);
    out += '\'';
    if (!whole) out += "...";
    return out;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    escape(out, text, false, text.size());
    return out;
}

} // namespace engine
