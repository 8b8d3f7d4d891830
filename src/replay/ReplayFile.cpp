/*
 * Turns a recorded run into line-based text and back. text() writes a format line, the header keys
 * in a fixed order, an optional daily line, the events and a closing hash; parse() reads the same
 * sequence in one forward pass and stops at the first line that does not fit. load() checks and
 * reads a file, then hands its text to parse(), and script() turns the kept events into an input
 * script. Writer and reader must change together, since parse() accepts no missing, extra or
 * reordered header line.
 */
#include "replay/ReplayFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "daily/DailySeed.h"

#include "app/FileAccess.h"
#include "engine/Quoting.h"

namespace replay {
namespace {

// Pads to 16 digits, the one width parseHex accepts: 255 becomes 00000000000000ff. The buffer has
// room for those and the closing zero.
std::string hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::optional<std::uint64_t> parseHex(std::string_view s) {
    std::uint64_t v = 0;
    if (s.size() != 16) return std::nullopt;
    // from_chars stops at the first character that is no hex digit, so the end is compared too: 15
    // digits and a "g" are refused.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// The whole text must be one number within lo..hi. "12x" fails because reading stops before the
// end, and a number too big for T comes back as an error and does not wrap round.
template <typename T> std::optional<T> parseWhole(std::string_view s, T lo, T hi) {
    T v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(const std::string& s, double lo, double hi) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod also reads "inf" and "nan", which the finite test refuses; the end test refuses text
    // left after the number.
    if (end != s.c_str() + s.size() || !std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return v;
}

// The header's keys in the order they are written and must be read.
constexpr const char* kKeys[] = {"version",  "level",    "level-hash", "seed",    "random-state", "character",
                                 "practice", "weapons",  "moonwalk",   "frame-time", "endless",  "cleared",
                                 "kills",    "seconds",  "start-frame", "end-frame"};

// These are the three words parse() takes for "practice"; None is written by the default case.
const char* practiceText(ReplayFile::Practice p) {
    switch (p) {
    case ReplayFile::Practice::FullSpeed: return "1";
    case ReplayFile::Practice::Slow: return "slow";
    default: return "0";
    }
}

// A weapon's stored name: letters and digits.
bool plainName(std::string_view s) {
    // Neither a space nor a hyphen gets through, which keeps the space free as the separator and
    // "-" free as the mark of an empty list.
    if (s.empty() || s.size() > 40) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

} // namespace

// The header lines follow the order of kKeys. A new key needs a line here, an entry there at the
// same place and a branch in parse().
std::string ReplayFile::text() const {
    std::ostringstream out;
    char number[40];
    out << "hivebreak-replay " << kFormat << "\n";
    out << "version " << version << "\n";
    out << "level " << level << "\n";
    out << "level-hash " << hex(levelHash) << "\n";
    out << "seed " << seed << "\n";
    out << "random-state";
    for (std::uint64_t w : randomState) out << " " << hex(w);
    out << "\n";
    out << "character " << character << "\n";
    out << "practice " << practiceText(practice) << "\n";
    out << "weapons";
    // Without the dash the line would be "weapons" with no space after it, and parse() looks for
    // the key followed by a space.
    if (weapons.empty()) out << " -";
    for (const std::string& w : weapons) out << " " << w;
    out << "\n";
    out << "moonwalk " << (moonwalk ? 1 : 0) << "\n";
    // Nine significant digits bring a float back exactly.
    std::snprintf(number, sizeof number, "%.9g", static_cast<double>(frameTime));
    out << "frame-time " << number << "\n";
    out << "endless " << (endless ? 1 : 0) << "\n";
    out << "cleared " << (cleared ? 1 : 0) << "\n";
    out << "kills " << kills << "\n";
    // Seventeen significant digits are enough to read a double back unchanged.
    std::snprintf(number, sizeof number, "%.17g", seconds);
    out << "seconds " << number << "\n";
    out << "start-frame " << startFrame << "\n";
    out << "end-frame " << endFrame << "\n";
    // Only a daily run has this line: its randomness starts from its date.
    if (!daily.empty()) out << "daily " << daily << "\n";
    // The events must be empty or finish with a newline, or "end" would join the last event and no
    // longer stand on its own line.
    out << "events\n" << events << "end\n";
    out << "final-hash " << hex(finalHash) << "\n";
    return out.str();
}

// Fills r step by step and returns it only when the whole text has been accepted; a failure gives
// an error with the line and the reason.
engine::Result<ReplayFile, engine::LoadError> ReplayFile::parse(std::string_view text, const std::string& file) {
    using engine::quote;
    ReplayFile r;
    std::size_t at = 0;
    int lineNo = 0;
    // Gives the next line without its line ending, "\n" or "\r\n", and counts it. A last line with
    // no newline is still returned, and a newline at the very end adds no empty line. Past the end
    // the count stays put, so an error there names the last line read.
    auto nextLine = [&]() -> std::optional<std::string_view> {
        if (at >= text.size()) return std::nullopt;
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    };
    // Uses the line read last, so call it before reading on.
    auto fail = [&](const std::string& reason) {
        return engine::LoadError{file, "line " + std::to_string(lineNo), reason};
    };
    auto first = nextLine();
    if (!first) ++lineNo; // an empty file: its first line is missing
    // Tested before the general check below, so that a replay with another format number gets its
    // own message. The 17 characters are the word and its space.
    if (first && first->substr(0, 17) == "hivebreak-replay " && *first != "hivebreak-replay " + std::to_string(kFormat))
        return fail("a replay in another format (" + quote(std::string(first->substr(0, 40))) +
                    "), from another version of the game: this one reads " +
                    quote("hivebreak-replay " + std::to_string(kFormat)));
    if (!first || *first != "hivebreak-replay " + std::to_string(kFormat))
        return fail("not a replay: the first line must be " + quote("hivebreak-replay " + std::to_string(kFormat)));

    for (const char* key : kKeys) {
        auto line = nextLine();
        const std::string k = key;
        if (!line) return fail("the file ends before " + quote(k));
        // The space is part of the comparison, so "level-hash ..." does not pass for "level". A
        // shorter line just compares unequal, and a match guarantees that the substr below starts
        // within the line.
        if (line->substr(0, k.size() + 1) != k + " ")
            return fail("expected " + quote(k + " <value>") + ", not " + quote(std::string(line->substr(0, 40))));
        const std::string value(line->substr(k.size() + 1));
        auto bad = [&](const char* what) { return fail(k + " needs " + what + ", not " + quote(value)); };
        if (k == "version") {
            if (value.empty()) return bad("the game's version");
            r.version = value;
        } else if (k == "level") {
            if (value.empty()) return bad("a level name");
            r.level = value;
        } else if (k == "level-hash" || k == "seed") {
            // Both fields are 64-bit and share this branch, but the seed is written in decimal and
            // the hash in hex.
            auto v = k == "seed" ? parseWhole<std::uint64_t>(value, 0, UINT64_MAX) : parseHex(value);
            if (!v) return bad(k == "seed" ? "a whole number >= 0" : "16 hex digits");
            (k == "seed" ? r.seed : r.levelHash) = *v;
        } else if (k == "random-state") {
            bool any = false;
            for (std::size_t w = 0; w < 4; ++w) {
                // Each word takes 16 digits and a space, so the words start at 0, 17, 34 and 51,
                // and the whole is 4 * 16 + 3 = 67 characters. The length is tested first to keep
                // the indexing in range; the last word has no space after it.
                auto v = value.size() == 67 && (w == 3 || value[w * 17 + 16] == ' ')
                             ? parseHex(std::string_view(value).substr(w * 17, 16))
                             : std::nullopt;
                if (!v) return bad("four words of 16 hex digits");
                r.randomState[w] = *v;
                any = any || *v != 0;
            }
            // All zero is the one state the generator never leaves.
            if (!any) return bad("a state that is not all zero");
        } else if (k == "character") {
            if (value.empty()) return bad("a character name");
            r.character = value;
        } else if (k == "practice") {
            if (value == "0") r.practice = Practice::None;
            else if (value == "1") r.practice = Practice::FullSpeed;
            else if (value == "slow") r.practice = Practice::Slow;
            else return bad("0, 1 or slow");
        } else if (k == "weapons") {
            if (value != "-") {
                std::size_t from = 0;
                // Equality is let in so that a trailing space is caught: "a " leaves from at 2,
                // the size, which yields an empty name and is refused. "a b" leaves from at 4,
                // past the size of 3, and ends the loop.
                while (from <= value.size()) {
                    std::size_t to = value.find(' ', from);
                    if (to == std::string::npos) to = value.size();
                    const std::string_view name = std::string_view(value).substr(from, to - from);
                    // The count is tested before adding, so the list never grows past kMaxWeapons.
                    if (!plainName(name) || r.weapons.size() >= kMaxWeapons)
                        return bad("weapon names (letters and digits) apart by one space, or -");
                    r.weapons.emplace_back(name);
                    from = to + 1;
                }
            }
        } else if (k == "moonwalk") {
            if (value != "0" && value != "1") return bad("0 or 1");
            r.moonwalk = value == "1";
        } else if (k == "frame-time") {
            auto v = parseNumber(value, 1e-6, 1.0);
            if (!v || *v <= 0.0) return bad("seconds above 0 and at most 1");
            r.frameTime = static_cast<float>(*v);
        } else if (k == "endless" || k == "cleared") {
            if (value != "0" && value != "1") return bad("0 or 1");
            (k == "endless" ? r.endless : r.cleared) = value == "1";
        } else if (k == "kills") {
            auto v = parseWhole<int>(value, 0, INT32_MAX);
            if (!v) return bad("a whole number >= 0");
            r.kills = *v;
        } else if (k == "seconds") {
            auto v = parseNumber(value, 0.0, 1e9);
            if (!v) return bad("a number of seconds >= 0");
            r.seconds = *v;
        } else if (k == "start-frame" || k == "end-frame") {
            // The upper limit is the input script's own, so these frames stay within the range it
            // uses.
            auto v = parseWhole<std::int64_t>(value, 0, app::InputScript::kMaxFrame);
            if (!v) return bad("a frame number >= 0");
            (k == "start-frame" ? r.startFrame : r.endFrame) = *v;
        }
    }
    // Read one line ahead: a daily line is consumed and replaced by the next, while any other line
    // goes on unchanged to the "events" test.
    auto line = nextLine();
    if (line && line->substr(0, 6) == "daily ") {
        const std::string date(line->substr(6));
        // A real date, in the form the daily run writes.
        if (date.size() != 10 || !hivebreak::daily::DailySeed::daysBefore(date, 0))
            return fail("daily needs a date as YYYY-MM-DD, not " + quote(date));
        r.daily = date;
        line = nextLine();
    }
    if (!line || *line != "events") return fail("expected " + quote("events"));
    // The events go to the input script's reader with their own line numbers kept.
    const int eventsFrom = lineNo;
    while (true) {
        line = nextLine();
        if (!line) return fail("the events have no " + quote("end") + " line");
        if (*line == "end") break;
        // Each line gets a plain newline back, whatever ending it had, which is the form text()
        // needs to write the events again.
        r.events.append(*line).push_back('\n');
    }
    auto script = app::InputScript::parse(std::string(static_cast<std::size_t>(eventsFrom), '\n') + r.events, file);
    if (!script) return script.error();
    line = nextLine();
    const std::string hashKey = "final-hash ";
    if (!line || line->substr(0, hashKey.size()) != hashKey) return fail("expected " + quote("final-hash <16 hex digits>"));
    auto hash = parseHex(line->substr(hashKey.size()));
    if (!hash) return fail("final-hash needs 16 hex digits, not " + quote(std::string(line->substr(hashKey.size()))));
    r.finalHash = *hash;
    // Blank lines at the end are let through.
    while ((line = nextLine()))
        if (!line->empty()) return fail("nothing may follow the final hash");
    return r;
}

engine::Result<ReplayFile, engine::LoadError> ReplayFile::load(const std::filesystem::path& file) {
    // The size limit is checked before the content is brought into memory. These errors leave the
    // line empty because they concern the whole file.
    if (std::string why = app::FileAccess::readProblem(file, kMaxFileBytes); !why.empty())
        return engine::LoadError{file.string(), "", why};
    // Binary mode leaves the bytes as stored; nextLine deals with "\r\n".
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::LoadError{file.string(), "", "cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

// Parses the events anew on each call, with the level's name in place of a file name for errors.
// Events that do not parse give an empty script and no error; those from parse() have already
// passed this reader once.
app::InputScript ReplayFile::script() const {
    auto parsed = app::InputScript::parse(events, level);
    return parsed ? std::move(parsed.value()) : app::InputScript{};
}

} // namespace replay
