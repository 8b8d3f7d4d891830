/*
 * Steps a text element through a list of colour strings in a timed sequence. onCreate keeps the
 * element and its colour, onEnable starts the sequence, and onDisable stops it and puts the kept
 * colour back. Each step parses its string afresh, so a change to the list shows at the next step.
 */
#include "hud/TextColorChanger.h"

#include <array>
#include <cctype>
#include <utility>

namespace hivebreak {

HB_COMPONENT(TextColorChanger);

namespace {
constexpr float kStepSeconds = 0.3f;

// Compared with lowercased input, so a name added here must be lowercase.
constexpr std::array<std::pair<std::string_view, unsigned>, 12> kNamed{{
    {"red", 0xff0000}, {"green", 0x008000}, {"blue", 0x0000ff}, {"white", 0xffffff},
    {"black", 0x000000}, {"yellow", 0xffff00}, {"cyan", 0x00ffff}, {"magenta", 0xff00ff},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"grey", 0x808080}, {"gray", 0x808080}}};

// Gives 0 to 15 for a digit of either case, and -1 for other characters so that parseColor can
// reject the string.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

void TextColorChanger::describe(engine::ClassBuilder<TextColorChanger>& c) {
    c.field("colors", &TextColorChanger::colors);
}

engine::Rgba TextColorChanger::parseColor(const std::string& html) {
    if (html.empty()) return engine::Rgba::clear();
    if (html[0] != '#') {
        std::string lower;
        for (char ch : html) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        for (const auto& [name, rgb] : kNamed)
            if (name == lower) return engine::Rgba::fromHex(rgb);
        return engine::Rgba::clear();
    }
    std::string digits = html.substr(1);
    for (char ch : digits)
        if (hexDigit(ch) < 0) return engine::Rgba::clear();
    // Short forms double each digit: "#f80" becomes "ff8800", and a fourth digit becomes the alpha
    // pair.
    if (digits.size() == 3 || digits.size() == 4) {
        std::string wide;
        for (char ch : digits) wide += std::string(2, ch);
        digits = wide;
    }
    if (digits.size() != 6 && digits.size() != 8) return engine::Rgba::clear();
    // Turns two digits into a share of 255: "80" gives 8 * 16 + 0 = 128, about 0.502.
    auto byte = [&](std::size_t i) { return static_cast<float>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1])) / 255.0f; };
    return {byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 1.0f};
}

void TextColorChanger::onCreate() {
    text = getComponent<engine::ui::Text>();
    if (auto* t = text.get()) col = t->color;
    created_ = true;
}

void TextColorChanger::onEnable() {
    // Ending the earlier run first keeps two sequences from advancing the same index.
    stopSequence(running_);
    running_ = startSequence(cycle());
}

void TextColorChanger::onDisable() {
    stopSequence(running_);
    // The first disable can come before creation when the HUD switches it off at once.
    if (created_)
        if (auto* t = text.get()) t->color = col;
    index = 0;
}

engine::Sequence TextColorChanger::cycle() {
    while (enabled() && !colors.empty()) {
        // index is public and the list can shrink between steps, so the range is checked before
        // each use.
        if (index < 0 || index >= static_cast<int>(colors.size())) index = 0;
        if (auto* t = text.get()) t->color = parseColor(colors[static_cast<std::size_t>(index)]);
        index = (index + 1) % static_cast<int>(colors.size());
        co_await engine::waitSeconds(kStepSeconds);
    }
}

} // namespace hivebreak
