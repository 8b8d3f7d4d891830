// Hostile sound and music files: each is refused with a load error naming the limit, before
// anything is rendered, so nothing huge is ever asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Resources.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundRecipe.h"

namespace {

using engine::audio::SoundClip;

std::string repeated(const std::string& item, int times, const std::string& between = " ") {
    std::string out;
    for (int i = 0; i < times; ++i) out += (i ? between : "") + item;
    return out;
}

// A score of one instrument `a` with `patterns` (JSON members) and `voices` (JSON array items).
std::string score(const std::string& head, const std::string& patterns, const std::string& voices,
                  const std::string& instrument = "{}") {
    return "{" + head + R"("instruments": {"a": )" + instrument + R"(}, "patterns": {)" + patterns +
           R"(}, "voices": [)" + voices + "]}";
}

std::string voice(const std::string& sequence) {
    return R"({"instrument": "a", "sequence": [)" + sequence + "]}";
}

} // namespace

TEST(ClipLimits, FilesBeyondALimitAreLoadErrorsThatNameIt) {
    // The fastest tempo: a step lasts 60 / (400 * 16) s, so step counts stay far from the length limit.
    const std::string fast = R"("tempo": 400, "stepsPerBeat": 16, )";
    struct Case { const char* name; std::string text; const char* expected; } cases[] = {
        // The reported score in small: 11 rests of 3 s named 10 times is 330 s, past the 300 s limit.
        {"long track", score(R"("tempo": 20, "stepsPerBeat": 1, )", R"("r": ")" + repeated(".", 11) + "\"",
                             voice(repeated("\"r\"", 10, ","))),
         "/voices/0/sequence/9: the voice runs past 300 s here; a track may last at most 300 s"},
        {"voices", score("", R"("p": "C4")", repeated(voice("\"p\""), 33, ",")),
         "/voices: 33 voices; a score may have at most 32 voices"},
        {"instruments", "{\"instruments\": {" + [] {
             std::string s;
             for (int i = 0; i < 65; ++i) s += (i ? ", \"i" : "\"i") + std::to_string(i) + "\": {}";
             return s;
         }() + R"(}, "patterns": {"p": "C4"}, "voices": [{"instrument": "i0", "sequence": ["p"]}]})",
         "/instruments: 65 instruments; a score may have at most 64 instruments"},
        {"patterns", score("", [] {
             std::string s;
             for (int i = 0; i < 1025; ++i) s += (i ? ", \"p" : "\"p") + std::to_string(i) + "\": \"C4\"";
             return s;
         }(), voice("\"p0\"")),
         "/patterns: 1025 patterns; a score may have at most 1024 patterns"},
        {"pattern steps", score(fast, R"("p": ")" + repeated(".", 4097) + "\"", voice("\"p\"")),
         "/patterns/p: a pattern may have at most 4096 steps"},
        {"sequence", score(fast, R"("p": "C4")", voice(repeated("\"p\"", 1025, ","))),
         "/voices/0/sequence: 1025 pattern names; a sequence may have at most 1024 names"},
        {"chord", score("", R"("p": "C4/)" + repeated("0", 17, ",") + "\"", voice("\"p\"")),
         "/patterns/p: unknown note 'C4/0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0' (a note such as C4"},
        // 400 short hits that each ring for 10 s: under 4 s of track, yet 4,000 s of rendering;
        // refused as they are read, and so when one hit repeats under a 400-step voice.
        {"note time", score(fast, R"("p": ")" + repeated("x", 400) + "\"", voice("\"p\""), R"({"release": 10})"),
         "/voices/0/sequence/0: a score's notes may sound for at most 3600 s in all (each note's length plus release, "
         "repeats included)"},
        {"repeated note time",
         score(fast, R"("h": "x", "r": ")" + repeated(".", 400) + "\"", voice("\"h\"") + ", " + voice("\"r\""),
               R"({"release": 10})"),
         "/: a score's notes may sound for at most 3600 s in all"},
        {"sound length", R"({"delay": 10, "sustain": 10, "decay": 1})",
         "/: the sound lasts 21.00 s (delays, attack, sustain and decay); a sound may last at most 20 s"},
        {"layer length", R"({"delay": 6, "layers": [{"decay": 1}, {"delay": 10, "sustain": 5}]})",
         "/: the sound lasts 21.20 s (delays, attack, sustain and decay); a sound may last at most 20 s"},
        {"layers", "{\"layers\": [" + repeated("{}", 33, ",") + "]}", "/layers: 33 layers; a sound may mix at most 32"},
        // JSON has no NaN or infinity; a number too big for a double is refused by the parser.
        {"infinite", R"({"frequency": 1e999})", "bad JSON: number overflow"},
        {"negative", R"({"decay": -0.1})", "/decay: expected a number from 0 to 10"},
        {"stray keys", "{" + [] {
             std::string s;
             for (int i = 0; i < 1000; ++i) s += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
             return s;
         }() + "}",
         "/k0: unknown key 'k0' (and 999 more unknown keys)"},
        // A thousand typos in one pattern named twenty times give one line, not twenty thousand.
        {"bad notes", score(fast, R"("p": ")" + repeated("Q7", 1000) + "\"", voice(repeated("\"p\"", 20, ","))),
         "/patterns/p: unknown note 'Q7'"},
    };
    for (const auto& c : cases) {
        auto clip = SoundClip::parse(c.text, std::string("Music/") + c.name);
        ASSERT_FALSE(clip.ok()) << c.name;
        EXPECT_EQ(clip.error().describe().find(std::string("Music/") + c.name + ": " + c.expected), 0u)
            << clip.error().describe();
        EXPECT_EQ(clip.error().describe().find("more)"), std::string::npos) << "one error: " << clip.error().describe();
    }
}

TEST(ClipLimits, FilesJustInsideTheLimitsLoadAndRender) {
    // 100 steps of 3 s: exactly the longest track allowed.
    auto longest = SoundClip::parse(score(R"("tempo": 20, "stepsPerBeat": 1, )", R"("r": "C4 )" + repeated(".", 99) + "\"",
                                          voice("\"r\"")),
                                    "Music/Longest");
    ASSERT_TRUE(longest.ok()) << longest.error().describe();
    EXPECT_EQ(longest.value()->samples().size(), 300u * engine::audio::kSampleRate);
    auto sound = SoundClip::parse(R"({"delay": 10, "sustain": 9, "decay": 0.99})", "Sounds/Longest");
    ASSERT_TRUE(sound.ok()) << sound.error().describe();
    EXPECT_NEAR(sound.value()->seconds(), 20.0f, 0.01f);
}

// A score or recipe made in code skips the parser's checks; rendering still asks for nothing huge.
TEST(ClipLimits, OnesMadeInCodeBeyondTheLimitsRenderNothing) {
    engine::audio::MusicScore s;
    s.tempo = 20;
    s.stepsPerBeat = 1;
    s.instruments["a"] = {};
    s.voices.push_back({"a", {{0, 1, 60, {}}}, 1000000, 0, 1.0f});
    EXPECT_TRUE(s.render().empty());
    engine::audio::SoundRecipe r;
    r.sustain = 1e9f;
    EXPECT_TRUE(r.render().empty());
}

// What --export-audio does with such a file in the assets: the load error, nothing written for it.
TEST(ClipLimits, ExportStopsAtTheFirstBadClipWithItsError) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("hb-audio-limits-" + std::to_string(::getpid()));
    fs::create_directories(root / "Music");
    std::ofstream(root / "Music" / "Huge.json")
        << score(R"("tempo": 20, "stepsPerBeat": 1, )", R"("r": ")" + repeated(".", 1000) + "\"",
                 voice(repeated("\"r\"", 1000, ",")));
    engine::Resources res(root);
    engine::audio::AudioSetup::registerLoaders(res);
    auto written = engine::audio::AudioSetup::exportAll(res, root / "out");
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().describe(),
              "Music/Huge: /voices/0/sequence/0: the voice runs past 300 s here; a track may last at most 300 s");
    EXPECT_FALSE(fs::exists(root / "out" / "Music" / "Huge.wav"));
    fs::remove_all(root);
}
