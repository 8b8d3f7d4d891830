/*
 * Turns the argument list into an Options record, or into the one line that says why it cannot be
 * run. A single pass handles each option as it is met, parsing and range-checking its value on the
 * spot. Checks on combinations wait until the pass is over, so they hold whatever order the
 * options came in. The first fault found ends the work and is the only one reported. Checking the
 * output files is a separate step that takes the finished record and asks the file system about
 * them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

#include "app/FileAccess.h"
#include "engine/AssetPath.h"
#include "engine/Quoting.h"

namespace app {
namespace {

// Reads all of the text as one number of type T, or gives nothing. std::from_chars skips no
// leading spaces and takes no plus sign, and for an unsigned T no minus sign either, so "-1" fails
// for a seed without a range check. A number too large for T comes back as an error code, not as a
// wrapped value.
template <typename T> std::optional<T> parseWhole(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success as soon as some digits were read, so the end pointer has to be
    // compared too: "12x" yields 12 with the end at the x, and is refused here.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseSeconds(const std::string& text) {
    // from_chars for floats is not in every standard library we build with; strtof with a
    // full-consumption check does the same job.
    if (text.empty()) return std::nullopt;
    // Empty text has to be gone by now: strtof would leave the end at the start, which for empty
    // text is also its end, and the check below would accept it as 0.
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan", and turns "1e99" into infinity. NaN must not get through,
    // because the callers' range checks are comparisons, and those are all false for NaN.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace

// The limits, defaults and character names are written out by hand here, so a change to the
// Options defaults, the window scale range or kCharacterNames has to be repeated in this text.
std::string usageText() {
    return "usage: hivebreak [options]\n"
           "  --help             show this help and exit\n"
           "  --version          show the version and exit\n"
           "  --headless         run without a window or audio device, with a fixed frame time\n"
           "  --no-render        with --headless: run the game without drawing it (the same game, faster)\n"
           "  --frames N         run N frames, then exit\n"
           "  --seed N           fixed random seed (a whole number >= 0)\n"
           "  --data-dir DIR     folder for preferences and logs\n"
           "                     (default: $HIVEBREAK_DATA_DIR, else the per-user data folder)\n"
           "  --dt SECONDS       frame time when headless (default 0.0333333, that is 1/30 s)\n"
           "  --windowed         open in a window\n"
           "  --fullscreen       open full screen (F11 or Alt+Enter switches while playing)\n"
           "  --scale N          window size in 640 x 360 steps, 1 to 8 (default: the largest that fits);\n"
           "                     also the pixel size of exported sprite sheets\n"
           "  --window-size WxH  a window (or headless screen) of W x H pixels, for other screen\n"
           "                     shapes: 1560x720 is a 19.5:9 phone, 1440x1080 a 4:3 tablet\n"
           "  --screenshot FILE  write the last frame to a PNG file before exiting (needs a frame: not --frames 0)\n"
           "  --export-sprites DIR  write every sprite sheet to PNG files in DIR, then exit\n"
           "  --export-audio DIR    write every sound and music track to WAV files in DIR, then exit\n"
           "  --level NAME       start this mission at once (for example Mayan/00)\n"
           "  --practice         with --level: play it as practice (no deployment, statistics or unlocks)\n"
           "  --scene N          open scene N of the scene table first instead of scene 0 (to look at it)\n"
           "  --character NAME   play as Lillith, Commando, Robot, Alien, Colonel or Scientist\n"
           "  --input-script FILE  feed scripted input frame by frame (see docs/command-line.md)\n"
           "  --bot              let the built-in player bot play\n"
           "  --record-input FILE  write the controls used as an input script that replays the run\n"
           "  --replay FILE      play a replay (its own level, seed and character); headless with --headless\n"
           "  --report FILE      write a JSON summary of the mission at exit\n"
           "  --stall-seconds S  end the run once the mission has made no progress (no hit, no kill)\n"
           "                     for S simulated seconds, reported as stalled (default: never)\n"
           "  --until-decided    end the run two seconds after the mission is won or lost\n"
           "  --verbose          show every log line on the terminal, not only warnings and errors\n";
}

// A repeated option overwrites its earlier value, and a flag can only be switched on. Parsing goes
// on after --help and --version, so a bad option later in the line still yields an error instead
// of the record.
engine::Result<Options, UsageError> parseCommandLine(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The reference stays bound to the option's own string even after value() moves the index
        // on.
        const std::string& a = args[i];
        // Takes the next argument as the option's value and steps the index past it, so the loop
        // does not read it as an option: for "--frames 60" the index goes from 0 to 1 here and to
        // 2 in the loop. What the argument looks like is not examined, so "--report --bot" names a
        // file called --bot.
        auto value = [&](const char* what) -> std::optional<std::string> {
            // At the end of the list the index stays put and the caller words the error itself.
            if (i + 1 >= args.size()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--no-render") o.noRender = true;
        else if (a == "--verbose") o.verbose = true;
        else if (a == "--frames") {
            auto v = value("N");
            if (!v) return UsageError{"--frames needs a number of frames"};
            auto n = parseWhole<std::int64_t>(*v);
            // The type is signed, so a minus sign parses and has to be refused here. Zero is kept
            // as a real request, distinct from an unset count.
            if (!n || *n < 0) return UsageError{"--frames needs a whole number >= 0, not " + engine::quote(*v)};
            o.frames = *n;
        } else if (a == "--seed") {
            auto v = value("N");
            if (!v) return UsageError{"--seed needs a number"};
            auto n = parseWhole<std::uint64_t>(*v);
            if (!n) return UsageError{"--seed needs a whole number >= 0, not " + engine::quote(*v)};
            o.seed = *n;
        } else if (a == "--data-dir") {
            auto v = value("DIR");
            // An empty argument, as a shell passes for "", is treated like a missing one.
            if (!v || v->empty()) return UsageError{"--data-dir needs a folder"};
            o.dataDir = std::filesystem::path(*v);
        } else if (a == "--stall-seconds") {
            auto v = value("SECONDS");
            if (!v) return UsageError{"--stall-seconds needs a number of seconds"};
            auto sec = parseSeconds(*v);
            // Zero stands for "never" in the record, so it is reached by leaving the option out
            // and not by asking for it.
            if (!sec || *sec <= 0.0f)
                return UsageError{"--stall-seconds needs a number of seconds above 0, not " + engine::quote(*v)};
            o.stallSeconds = *sec;
        } else if (a == "--until-decided") {
            o.untilDecided = true;
        } else if (a == "--dt") {
            auto v = value("SECONDS");
            if (!v) return UsageError{"--dt needs a frame time in seconds"};
            auto dt = parseSeconds(*v);
            if (!dt || *dt <= 0.0f || *dt > 1.0f)
                return UsageError{"--dt needs a frame time above 0 and at most 1 second, not " + engine::quote(*v)};
            o.dt = *dt;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--scale") {
            auto v = value("N");
            if (!v) return UsageError{"--scale needs a whole number from 1 to 8"};
            auto n = parseWhole<int>(*v);
            if (!n || *n < 1 || *n > 8) return UsageError{"--scale needs a whole number from 1 to 8, not " + engine::quote(*v)};
            o.scale = *n;
        } else if (a == "--window-size") {
            auto v = value("WxH");
            // Built before the value is looked at, because both errors below begin with it; the
            // bounds come from the same constants the check uses.
            const std::string rule = "--window-size needs a width and a height in pixels, WxH, each from " +
                                     std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide);
            if (!v) return UsageError{rule};
            // Splits at the first lowercase x: "1560x720" gives "1560" and "720". With "1x2x3" the
            // height would be "2x3", which parseWhole refuses, as it does an empty half in "x720".
            const auto x = v->find('x');
            // The missing x is tested before cutting, since npos + 1 wraps to 0 and the whole text
            // would then be read as the height.
            auto w = x == std::string::npos ? std::nullopt : parseWhole<int>(v->substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : parseWhole<int>(v->substr(x + 1));
            if (!w || !h || *w < kMinWindowSide || *h < kMinWindowSide || *w > kMaxWindowSide || *h > kMaxWindowSide)
                return UsageError{rule + ", not " + engine::quote(*v)};
            o.windowSize = std::pair{*w, *h};
        } else if (a == "--screenshot") {
            auto v = value("FILE");
            if (!v || v->empty()) return UsageError{"--screenshot needs a PNG file name"};
            o.screenshot = std::filesystem::path(*v);
        } else if (a == "--export-sprites") {
            auto v = value("DIR");
            if (!v || v->empty()) return UsageError{"--export-sprites needs a folder"};
            o.exportSprites = std::filesystem::path(*v);
        } else if (a == "--export-audio") {
            auto v = value("DIR");
            if (!v || v->empty()) return UsageError{"--export-audio needs a folder"};
            o.exportAudio = std::filesystem::path(*v);
        } else if (a == "--level") {
            auto v = value("NAME");
            if (!v || v->empty()) return UsageError{"--level needs a level name such as Mayan/00"};
            // The name becomes a path under the levels folder: it must stay inside it.
            if (auto why = engine::AssetPath::problem(*v); !why.empty())
                return UsageError{"--level " + engine::quote(*v) + " is not a level name: " + why};
            o.level = *v;
        } else if (a == "--scene") {
            auto v = value("N");
            if (!v) return UsageError{"--scene needs a scene number"};
            auto n = parseWhole<int>(*v);
            if (!n || *n < 0) return UsageError{"--scene needs a whole number >= 0, not " + engine::quote(*v)};
            o.scene = *n;
        } else if (a == "--character") {
            auto v = value("NAME");
            if (!v) return UsageError{"--character needs a character name"};
            bool known = false;
            // The comparison is exact, including upper and lower case. The names in the message
            // below are typed out and have to follow kCharacterNames.
            for (const char* n : kCharacterNames) known = known || *v == n;
            if (!known)
                return UsageError{"--character " + engine::quote(*v) +
                                  " is not a character (Lillith, Commando, Robot, Alien, Colonel, Scientist)"};
            o.character = *v;
        } else if (a == "--input-script") {
            auto v = value("FILE");
            if (!v || v->empty()) return UsageError{"--input-script needs a file"};
            o.inputScript = std::filesystem::path(*v);
        } else if (a == "--report") {
            auto v = value("FILE");
            if (!v || v->empty()) return UsageError{"--report needs a file name"};
            o.report = std::filesystem::path(*v);
        } else if (a == "--record-input") {
            auto v = value("FILE");
            if (!v || v->empty()) return UsageError{"--record-input needs a file name"};
            o.recordInput = std::filesystem::path(*v);
        } else if (a == "--replay") {
            auto v = value("FILE");
            if (!v || v->empty()) return UsageError{"--replay needs a replay file"};
            o.replay = std::filesystem::path(*v);
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--practice") {
            o.practice = true;
        } else {
            // Bare words and forms such as "--seed=5" end up here too, since values are taken only
            // from the following argument.
            return UsageError{"unknown option " + engine::quote(a)};
        }
    }
    if (o.windowed && o.fullscreen) return UsageError{"--windowed and --fullscreen cannot both be given"};
    if (o.windowSize && o.fullscreen) return UsageError{"--window-size and --fullscreen cannot both be given"};
    // The scale also sets the pixel size of exported sprite sheets, so together with
    // --export-sprites the two options do not compete.
    if (o.windowSize && o.scale && !o.exportSprites)
        return UsageError{"--window-size and --scale cannot both be given (both size the window)"};
    if (o.noRender && !o.headless) return UsageError{"--no-render needs --headless (a window always draws)"};
    if (o.noRender && o.screenshot) return UsageError{"--screenshot needs the frames drawn: not with --no-render"};
    // An unset frame count does not compare equal to 0, so a run without --frames passes.
    if (o.screenshot && o.frames == 0) return UsageError{"--screenshot needs a frame drawn: not with --frames 0"};
    if (o.bot && o.inputScript) return UsageError{"--bot and --input-script cannot both be given"};
    // The optionals are tested for being present, not for their value, so "--seed 0" and "--scene
    // 0" count as given.
    if (o.replay && (o.level || o.scene || o.seed || o.character || o.bot || o.inputScript))
        return UsageError{"--replay plays its own level, seed, character and controls: not with --level, --scene, "
                          "--seed, --character, --bot or --input-script"};
    if (o.scene && o.level) return UsageError{"--scene and --level cannot both be given"};
    // This also rules out --practice with --replay, because a replay has already refused --level
    // above.
    if (o.practice && !o.level) return UsageError{"--practice needs --level (the mission to practise)"};
    return o;
}

// Looks at the single-file outputs in table order and stops at the first that fails; the export
// folders and the data folder are not part of it.
std::string destinationProblem(const Options& options) {
    // Holds pointers into the caller's options, so no path is copied.
    const std::pair<const char*, const std::optional<std::filesystem::path>*> outputs[] = {
        {"--report", &options.report}, {"--record-input", &options.recordInput}, {"--screenshot", &options.screenshot}};
    for (const auto& [option, file] : outputs) {
        // One star reaches the optional and asks whether the option was given; two stars below
        // reach the path itself.
        if (!*file) continue;
        // The reason is worded to follow the name: a path ending in a slash gives the option, the
        // quoted path, then "names a folder, not a file".
        if (std::string why = FileAccess::writeProblem(**file); !why.empty())
            return std::string(option) + " " + engine::quote((*file)->string()) + ": " + why;
    }
    return {};
}

} // namespace app
