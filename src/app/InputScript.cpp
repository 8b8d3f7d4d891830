#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using engine::input::Key;

struct Named {
    std::string_view name;
    Key key;
};

// The mission's controls first, then plain keys.
constexpr Named kKeys[] = {
    {"left", Key::Left},     {"right", Key::Right}, {"jump", Key::Up},      {"fire", Key::X},
    {"pause", Key::Escape},  {"up", Key::Up},       {"down", Key::Down},    {"space", Key::Space},
    {"enter", Key::Enter},   {"escape", Key::Escape}, {"a", Key::A},        {"d", Key::D},
    {"w", Key::W},           {"s", Key::S},         {"p", Key::P},          {"x", Key::X},
    {"z", Key::Z},           {"c", Key::C},         {"v", Key::V},          {"0", Key::Num0},
    {"1", Key::Num1},        {"2", Key::Num2},      {"3", Key::Num3},       {"4", Key::Num4},
    {"5", Key::Num5},        {"6", Key::Num6},      {"7", Key::Num7},       {"8", Key::Num8},
    {"9", Key::Num9},
};

std::optional<std::int64_t> whole(const std::string& s) {
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

bool padControl(const std::string& name, InputScript::Step& step) {
    using platform::PadButton;
    using platform::PadDirection;
    static const std::pair<std::string_view, PadButton> buttons[] = {
        {"action1", PadButton::Action1}, {"action2", PadButton::Action2}, {"action3", PadButton::Action3},
        {"action4", PadButton::Action4}, {"menu", PadButton::Menu}, {"jump", PadButton::Action1},
        {"fire", PadButton::Action3},    {"pause", PadButton::Menu}};
    static const std::pair<std::string_view, PadDirection> directions[] = {
        {"left", PadDirection::Left}, {"right", PadDirection::Right}, {"up", PadDirection::Up}, {"down", PadDirection::Down}};
    for (const auto& [n, b] : buttons)
        if (n == name) { step.button = b; step.padDirection = false; return true; }
    for (const auto& [n, d] : directions)
        if (n == name) { step.direction = d; step.padDirection = true; return true; }
    return false;
}

} // namespace

Key InputScript::keyNamed(std::string_view name) {
    for (const Named& k : kKeys)
        if (k.name == name) return k.key;
    return Key::Unknown;
}

engine::Result<InputScript, engine::LoadError> InputScript::parse(std::string_view text, const std::string& file) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& reason) {
        return engine::LoadError{file, "line " + std::to_string(lineNo), reason};
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        Step step;
        step.line = lineNo;
        auto frame = whole(w[0]);
        if (!frame || *frame < 0) return fail("a step starts with its frame number (a whole number >= 0), not '" + w[0] + "'");
        step.frame = *frame;
        if (w.size() < 2) return fail("frame " + w[0] + " has no verb");
        const std::string& verb = w[1];
        auto needs = [&](std::size_t n, const char* usage) -> std::optional<engine::LoadError> {
            if (w.size() != n) return fail(std::string("expected '") + usage + "'");
            return std::nullopt;
        };
        if (verb == "press" || verb == "release" || verb == "tap" || verb == "hold") {
            if (auto e = needs(verb == "hold" ? 4 : 3, verb == "hold" ? "<frame> hold <control> <frames>" : "<frame> <verb> <control>"))
                return *e;
            step.key = keyNamed(w[2]);
            if (step.key == Key::Unknown) return fail("unknown control or key '" + w[2] + "'");
            step.verb = verb == "press" ? Verb::Press : verb == "release" ? Verb::Release : verb == "tap" ? Verb::Tap : Verb::Hold;
            if (step.verb == Verb::Hold) {
                auto n = whole(w[3]);
                if (!n || *n < 1) return fail("hold needs a number of frames >= 1, not '" + w[3] + "'");
                step.frames = *n;
            }
        } else if (verb == "touch") {
            if (auto e = needs(5, "<frame> touch <id> <x> <y>")) return *e;
            auto id = whole(w[2]);
            auto x = number(w[3]), y = number(w[4]);
            if (!id || *id < 0) return fail("a touch id is a whole number >= 0, not '" + w[2] + "'");
            if (!x || !y) return fail("a touch point is two numbers (reference-view pixels from the bottom left)");
            step.verb = Verb::Touch;
            step.touchId = *id;
            step.at = {*x, *y};
        } else if (verb == "lift") {
            if (auto e = needs(3, "<frame> lift <id>")) return *e;
            auto id = whole(w[2]);
            if (!id || *id < 0) return fail("a touch id is a whole number >= 0, not '" + w[2] + "'");
            step.verb = Verb::Lift;
            step.touchId = *id;
        } else if (verb == "pad") {
            if (w.size() < 3) return fail("expected 'pad attach', 'pad detach', 'pad press <control>' or 'pad release <control>'");
            if (w[2] == "attach" || w[2] == "detach") {
                if (auto e = needs(3, "<frame> pad attach|detach")) return *e;
                step.verb = w[2] == "attach" ? Verb::PadAttach : Verb::PadDetach;
            } else if (w[2] == "press" || w[2] == "release") {
                if (auto e = needs(4, "<frame> pad press|release <control>")) return *e;
                if (!padControl(w[3], step)) return fail("unknown pad control '" + w[3] + "'");
                step.verb = w[2] == "press" ? Verb::PadPress : Verb::PadRelease;
            } else {
                return fail("unknown pad step '" + w[2] + "'");
            }
        } else if (verb == "quit") {
            if (auto e = needs(2, "<frame> quit")) return *e;
            step.verb = Verb::Quit;
        } else {
            return fail("unknown verb '" + verb + "'");
        }
        script.steps_.push_back(step);
    }
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

engine::Result<InputScript, engine::LoadError> InputScript::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::LoadError{file.string(), "", "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

} // namespace app
