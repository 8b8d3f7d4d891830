/*
 * Turns the text of an input script into a list of steps sorted by frame. Loading vets the file,
 * reads it whole and hands the text to the parser, which takes one line at a time, drops the
 * comment, splits the rest into words that remember their column, and checks them before the step
 * is kept. The first bad line ends the parse with an error naming file, line and column, so a
 * caller gets a complete script or none.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/FileAccess.h"
#include "engine/Quoting.h"

namespace app {
namespace {

using engine::input::Key;

// Names may share a key ("jump" and "up" are both Key::Up), but each name should stand in the
// table once: keyNamed() takes the first match, so a second entry would never be reached.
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
    {"z", Key::Z},           {"c", Key::C},         {"v", Key::V},          {"tab", Key::Tab},
    {"f12", Key::F12},       {"0", Key::Num0},
    {"1", Key::Num1},        {"2", Key::Num2},      {"3", Key::Num3},       {"4", Key::Num4},
    {"5", Key::Num5},        {"6", Key::Num6},      {"7", Key::Num7},       {"8", Key::Num8},
    {"9", Key::Num9},
};

// A whole number from `lo` to `hi`, or nothing (also for one too large for 64 bits).
std::optional<std::int64_t> whole(const std::string& s, std::int64_t lo, std::int64_t hi) {
    std::int64_t v = 0;
    // from_chars accepts no leading space or plus sign and stops at the first character that does
    // not fit. Comparing `end` with the end of the word therefore refuses "12x" and "1.5"; an
    // empty word fails through `ec`.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

// A finite number from `lo` to `hi` ("nan", "inf" and overflowing values are refused).
std::optional<float> number(const std::string& s, float lo, float hi) {
    // For an empty string strtof returns 0 and leaves `end` at the start, which is also the end of
    // the word, so the test below would accept it as 0.
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // Both bounds are valid values: with `hi` 640, "640" passes and "640.5" does not. The test on
    // `end` refuses a number with a tail, such as "12px".
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

// One word of a line and the column it starts at (characters from 1).
struct Word {
    std::string text;
    int column = 1;
};

// '\r' counts as space so that lines ending in "\r\n" parse like the others. '\n' is not needed
// here, since parse() has already split the text at it.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// "5 tap jump" gives three words at columns 1, 3 and 7. A tab counts as one column, and a blank
// line gives an empty list.
std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    int column = 0;
    bool inWord = false;
    for (char c : line) {
        // UTF-8 continuation bytes do not start a character.
        if ((static_cast<unsigned char>(c) & 0xc0) != 0x80) ++column;
        if (isSpace(c)) {
            inWord = false;
            continue;
        }
        if (!inWord) words.push_back({{}, column});
        inWord = true;
        words.back().text += c;
    }
    return words;
}

// Fills either `button` or `direction` and sets `padDirection` to tell the player which of the two
// to read. An unknown name returns false and leaves the step as it was.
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

// The match is exact, so "Jump" is not "jump". Unknown doubles as the sign of failure, which is
// why no table entry may map to it.
Key InputScript::keyNamed(std::string_view name) {
    for (const Named& k : kKeys)
        if (k.name == name) return k.key;
    return Key::Unknown;
}

engine::Result<InputScript, engine::LoadError> InputScript::parse(std::string_view text, const std::string& file) {
    using engine::quote;
    InputScript script;
    int lineNo = 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        // A last line without a newline runs to the end of the text; `lineStart` then passes the
        // end and the loop stops. A newline at the very end adds no extra line.
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view raw = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNo;
        // The cut comes before the split, so a comment may touch a word: "5 tap jump#now" is read
        // as "5 tap jump". The line is already counted, which keeps error line numbers true to the
        // file.
        if (auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        const std::vector<Word> w = splitWords(raw);
        // Everything below relies on at least one word: `w[0]` is read at once, and `fail` uses
        // `w.back()`.
        if (w.empty()) continue;
        // An error points at word `at` (past the last word: the end of the line).
        auto fail = [&](std::size_t at, const std::string& reason) {
            const int column = at < w.size() ? w[at].column : w.back().column + static_cast<int>(w.back().text.size());
            return engine::LoadError{file, "line " + std::to_string(lineNo) + ", column " + std::to_string(column),
                                     reason};
        };
        // A fresh step for each line, so the fields a verb does not use keep their defaults rather
        // than values from the line before.
        Step step;
        step.line = lineNo;
        auto frame = whole(w[0].text, 0, kMaxFrame);
        if (!frame)
            return fail(0, "a step starts with its frame number (a whole number from 0 to " + std::to_string(kMaxFrame) +
                               "), not " + quote(w[0].text));
        step.frame = *frame;
        if (w.size() < 2) return fail(1, "frame " + w[0].text + " has no verb");
        const std::string& verb = w[1].text;
        // A wrong number of words points at the first extra word, or the end of a short line.
        auto needs = [&](std::size_t n, const char* usage) -> std::optional<engine::LoadError> {
            // With `n` 3, "5 press" has two words, so index 2 lies past the last one and the
            // column is 3 + 5 = 8. "5 tap jump now" has four, so index 3 points at "now", column
            // 12.
            if (w.size() != n) return fail(std::min(w.size(), n), std::string("expected '") + usage + "'");
            return std::nullopt;
        };
        if (verb == "press" || verb == "release" || verb == "tap" || verb == "hold") {
            // The count is checked before `w[2]` or `w[3]` is touched; the reads below would run
            // past the vector on a short line.
            if (auto e = needs(verb == "hold" ? 4 : 3, verb == "hold" ? "<frame> hold <control> <frames>" : "<frame> <verb> <control>"))
                return *e;
            step.key = keyNamed(w[2].text);
            if (step.key == Key::Unknown) return fail(2, "unknown control or key " + quote(w[2].text));
            step.verb = verb == "press" ? Verb::Press : verb == "release" ? Verb::Release : verb == "tap" ? Verb::Tap : Verb::Hold;
            if (step.verb == Verb::Hold) {
                auto n = whole(w[3].text, 1, kMaxHoldFrames);
                if (!n)
                    return fail(3, "hold needs a number of frames from 1 to " + std::to_string(kMaxHoldFrames) + ", not " +
                                       quote(w[3].text));
                step.frames = *n;
            }
        } else if (verb == "touch") {
            if (auto e = needs(5, "<frame> touch <id> <x> <y>")) return *e;
            auto id = whole(w[2].text, 0, std::numeric_limits<std::int64_t>::max());
            if (!id) return fail(2, "a touch id is a whole number >= 0, not " + quote(w[2].text));
            // Both numbers are read before either is judged, so the error can point at the first
            // bad one: word 3 when x is wrong, otherwise word 4.
            auto x = number(w[3].text, 0.0f, kViewWidth), y = number(w[4].text, 0.0f, kViewHeight);
            if (!x || !y)
                return fail(x ? 4 : 3, "a touch point is two numbers in the reference view, x from 0 to 640 and y from 0 "
                                       "to 360 (pixels from the bottom left), not " + quote(w[x ? 4 : 3].text));
            step.verb = Verb::Touch;
            step.touchId = *id;
            step.at = {*x, *y};
        } else if (verb == "lift") {
            if (auto e = needs(3, "<frame> lift <id>")) return *e;
            auto id = whole(w[2].text, 0, std::numeric_limits<std::int64_t>::max());
            if (!id) return fail(2, "a touch id is a whole number >= 0, not " + quote(w[2].text));
            step.verb = Verb::Lift;
            step.touchId = *id;
        } else if (verb == "pad") {
            // The third word decides how many words a pad step has, so its presence is checked
            // first and the exact count only in the branches.
            if (w.size() < 3) return fail(2, "expected 'pad attach', 'pad detach', 'pad press <control>' or 'pad release <control>'");
            const std::string& what = w[2].text;
            if (what == "attach" || what == "detach") {
                if (auto e = needs(3, "<frame> pad attach|detach")) return *e;
                step.verb = what == "attach" ? Verb::PadAttach : Verb::PadDetach;
            } else if (what == "press" || what == "release") {
                if (auto e = needs(4, "<frame> pad press|release <control>")) return *e;
                if (!padControl(w[3].text, step)) return fail(3, "unknown pad control " + quote(w[3].text));
                step.verb = what == "press" ? Verb::PadPress : Verb::PadRelease;
            } else {
                return fail(2, "unknown pad step " + quote(what));
            }
        } else if (verb == "quit") {
            if (auto e = needs(2, "<frame> quit")) return *e;
            step.verb = Verb::Quit;
        } else {
            return fail(1, "unknown verb " + quote(verb));
        }
        script.steps_.push_back(step);
    }
    // Lines may come in any frame order, but InputScriptPlayer stops at the first step beyond the
    // current frame, so an unsorted step would be played late. The sort must be stable: a press
    // and a release in one frame mean something else when swapped.
    std::stable_sort(script.steps_.begin(), script.steps_.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

engine::Result<InputScript, engine::LoadError> InputScript::load(const std::filesystem::path& file) {
    // Checked before opening, so a file over the limit is refused without being read into memory.
    if (std::string why = FileAccess::readProblem(file, kMaxFileBytes); !why.empty())
        return engine::LoadError{file.string(), "", why};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!in) return engine::LoadError{file.string(), "", "cannot be read"};
    // Inserting from an empty stream sets the failbit of `text`, but its string is simply empty,
    // and parse() turns that into a script with no steps.
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

} // namespace app
