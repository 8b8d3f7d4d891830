/*
 * Loads sound and music files and checks what comes out of them: samples, names, note pitches,
 * error messages and exported WAV files. Loading parses a file, while its samples are made at the
 * first samples() call and then kept, so the length, seam and peak checks read that one buffer.
 * Test assets come through a fixture, broken files are written to a temporary directory, and the
 * shipped assets have a Resources of their own. Here registerLoaders() runs on each Resources
 * before anything is loaded from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundClip.h"

namespace {

using engine::audio::SoundClip;

std::shared_ptr<SoundClip> load(engine::Resources& res, const std::string& path) {
    auto clip = res.load<SoundClip>(path);
    EXPECT_TRUE(clip.ok()) << (clip.ok() ? "" : clip.error().describe());
    return clip.ok() ? clip.value() : nullptr;
}

struct TestAssets : ::testing::Test {
    TestAssets() { engine::audio::AudioSetup::registerLoaders(res); }
    engine::Resources res{HB_TEST_DATA_DIR "/assets"};
};

int largestStep(const std::vector<std::int16_t>& s) {
    int most = 0;
    // The samples are promoted to int before the subtraction, so even a jump from -32768 to 32767
    // does not overflow. With fewer than two samples the result is 0.
    for (std::size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

} // namespace

TEST_F(TestAssets, ARecipeRendersTheSameSamplesEveryTime) {
    auto first = load(res, "Sounds/Test/Crash");
    ASSERT_TRUE(first);
    // A second, separately loaded clip of the same file, rendered after other noise was made.
    load(res, "Sounds/Test/Blip")->samples();
    // `res` would hand back the clip it has cached, so a second object needs a second Resources.
    engine::Resources other(HB_TEST_DATA_DIR "/assets");
    engine::audio::AudioSetup::registerLoaders(other);
    auto second = load(other, "Sounds/Test/Crash");
    ASSERT_TRUE(second);
    // Loading has not rendered anything; that waits for the samples() call on the next line.
    EXPECT_FALSE(first->rendered());
    const auto& a = first->samples();
    ASSERT_GT(a.size(), 10000u);
    EXPECT_EQ(a, second->samples());
    EXPECT_EQ(&a, &first->samples()) << "rendered once, then kept";
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 3000) << "audible";
}

TEST_F(TestAssets, ClipsAreNamedAfterTheirFileAndMusicIsToldApart) {
    auto blip = load(res, "Sounds/Test/Blip");
    auto loop = load(res, "Music/Test/Loop");
    auto sting = load(res, "Music/Test/Sting");
    ASSERT_TRUE(blip && loop && sting);
    EXPECT_EQ(blip->name(), "Blip");
    EXPECT_FALSE(blip->isMusic());
    EXPECT_FALSE(blip->loops());
    EXPECT_TRUE(loop->isMusic());
    EXPECT_TRUE(loop->loops());
    EXPECT_FALSE(sting->loops());
}

TEST_F(TestAssets, AMusicLoopIsExactlyItsBarsAndJoinsWithoutAClick) {
    auto loop = load(res, "Music/Test/Loop");
    ASSERT_TRUE(loop);
    const auto& s = loop->samples();
    // 32 sixteenths at 150 bpm: 3.2 s.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::llround(3.2 * engine::audio::kSampleRate)));
    // The wrapped-around tails make the end run on into the start: the jump across the loop
    // point is no bigger than the steps inside the clip.
    int seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, largestStep(s));
    // A fixed bound as well: a clip with big steps inside could pass the check above and still
    // jump at the seam.
    EXPECT_LT(seam, 4000);
}

TEST_F(TestAssets, AStingerKeepsTheTailOfItsLastNote) {
    auto sting = load(res, "Music/Test/Sting");
    ASSERT_TRUE(sting);
    // Four steps at 120 bpm are 0.5 s; the last note's 0.5 s release rings on.
    EXPECT_NEAR(sting->seconds(), 1.0f, 0.01f);
    EXPECT_EQ(sting->samples().back(), 0);
}

TEST(MusicShift, ANamedShiftPlaysThePatternInAnotherKeyAndLeavesDrumsAlone) {
    auto j = engine::Json::parse(R"({"tempo": 120, "instruments": {"lead": {}},
      "patterns": {"a": "C4 E4/0,4,7 . x", "a+1": "D4"},
      "voices": [{"instrument": "lead", "sequence": ["a", "a+12", "a-3", "a+1"]}]})");
    engine::LoadContext ctx("Music/Shift.json", nullptr);
    auto score = engine::audio::MusicScore::parse(j, ctx);
    // googletest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty error list.
    ASSERT_FALSE(ctx.failed()) << ctx.errors().front().describe();
    std::vector<int> pitches;
    // "a" gives 60, 64 and, for the hit, 60; the "." gives no note. Shifted by 12 that is 72, 76,
    // 60, and by -3 it is 57, 61, 60. The last entry gives the 62 of D4, not 61, 65, 60.
    for (const auto& n : score.voices.at(0).notes) pitches.push_back(n.pitch);
    // The hit keeps the instrument's note; a pattern really named "a+1" is itself.
    EXPECT_EQ(pitches, (std::vector<int>{60, 64, 60, 72, 76, 60, 57, 61, 60, 62}));
    EXPECT_EQ(score.voices.at(0).notes.at(4).chord, (std::vector<int>{0, 4, 7})) << "a chord keeps its shape";
}

TEST(NoteNames, ReadAsMidiNumbers) {
    // The number is 12 * (octave + 1) plus the semitone above C: Bb5 is 12 * 6 + 10 = 82. A name
    // that is not accepted gives -1: a letter past G, a small letter, a missing octave, a second
    // digit, or C9, one above the highest name here, B8 at 119.
    struct Case { const char* name; int midi; } cases[] = {
        {"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"C0", 12}, {"B8", 119},
        {"H4", -1}, {"C", -1}, {"C#", -1}, {"C44", -1}, {"c4", -1}, {"C9", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::audio::noteNumber(c.name), c.midi) << c.name;
}

TEST(SoundFormats, BadFilesNameThePlaceAndTheReason) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("hb-audio-bad-" + std::to_string(::getpid()));
    fs::create_directories(root / "Sounds");
    // Scores and recipes share the Sounds folder here, so it is the content of a file and not its
    // folder that decides how it is read.
    struct Case { const char* name; const char* text; const char* expected; } cases[] = {
        {"Wave", R"({"wave": "buzz"})", "/wave: unknown wave 'buzz'"},
        {"Range", R"({"volume": 3})", "/volume: expected a number from 0 to 1"},
        {"Typo", R"({"sustian": 0.1})", "/sustian: unknown key 'sustian'"},
        {"Layer", R"({"layers": [{"frequency": "high"}]})", "/layers/0/frequency: expected a number"},
        {"Note", R"({"instruments": {"a": {}}, "patterns": {"p": "C4 Q7"}, "voices": [{"instrument": "a", "sequence": ["p"]}]})",
         "unknown note 'Q7'"},
        {"Instrument", R"({"instruments": {}, "patterns": {"p": "C4"}, "voices": [{"instrument": "b", "sequence": ["p"]}]})",
         "/voices/0/instrument: no instrument named 'b'"},
        {"Pattern", R"({"instruments": {"a": {}}, "patterns": {}, "voices": [{"instrument": "a", "sequence": ["p"]}]})",
         "/voices/0/sequence/0: no pattern named \"p\""},
        {"Shift", R"({"instruments": {"a": {}}, "patterns": {"p": "C4"}, "voices": [{"instrument": "a", "sequence": ["p", "p+25"]}]})",
         "/voices/0/sequence/1: no pattern named \"p+25\" (a pattern's name, or a name and a shift"},
        {"ShiftOfNothing", R"({"instruments": {"a": {}}, "patterns": {"p": "C4"}, "voices": [{"instrument": "a", "sequence": ["q-2"]}]})",
         "no pattern named \"q-2\""},
    };
    engine::Resources res(root);
    engine::audio::AudioSetup::registerLoaders(res);
    for (const auto& c : cases) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before load() reads it.
        std::ofstream(root / "Sounds" / (std::string(c.name) + ".json")) << c.text;
        auto clip = res.load<SoundClip>(std::string("Sounds/") + c.name);
        ASSERT_FALSE(clip.ok()) << c.name;
        EXPECT_NE(clip.error().describe().find(c.expected), std::string::npos) << clip.error().describe();
        EXPECT_NE(clip.error().describe().find(std::string("Sounds/") + c.name), std::string::npos);
    }
    fs::remove_all(root);
}

TEST_F(TestAssets, ExportWritesEveryClipAsWav) {
    namespace fs = std::filesystem;
    fs::path out = fs::temp_directory_path() / ("hb-audio-export-" + std::to_string(::getpid()));
    auto written = engine::audio::AudioSetup::exportAll(res, out);
    ASSERT_TRUE(written.ok()) << written.error().describe();
    // The number of clips in the test assets; adding or removing one there changes it.
    EXPECT_EQ(written.value(), 5);
    fs::path wav = out / "Music/Test/Loop.wav";
    ASSERT_TRUE(fs::exists(wav));
    std::ifstream in(wav, std::ios::binary);
    char head[12] = {};
    in.read(head, 12);
    EXPECT_EQ(std::string(head, 4), "RIFF");
    EXPECT_EQ(std::string(head + 8, 4), "WAVE");
    // A 44-byte header, then two bytes for each 16-bit sample of a single channel.
    EXPECT_EQ(fs::file_size(wav), 44 + 2 * load(res, "Music/Test/Loop")->samples().size());
    fs::remove_all(out);
}

// The game's own sounds and music: each loads, has sound in it, never clips, carries no
// constant offset, loops without a click (a sound ends at silence), and has a name no other
// clip has (the audio manager caches sounds by name).
TEST(ShippedAudio, EveryClipLoadsSoundsAndStaysUnderFullScale) {
    engine::Resources res(HB_SOURCE_ASSET_DIR);
    engine::audio::AudioSetup::registerLoaders(res);
    auto paths = engine::audio::AudioSetup::allClipPaths(res);
    ASSERT_FALSE(paths.empty());
    std::set<std::string> names;
    for (const auto& path : paths) {
        auto clip = res.load<SoundClip>(path);
        ASSERT_TRUE(clip.ok()) << clip.error().describe();
        // insert() reports false in `second` when the name is already in the set.
        EXPECT_TRUE(names.insert(clip.value()->name()).second) << "two clips named " << clip.value()->name();
        const auto& s = clip.value()->samples();
        ASSERT_FALSE(s.empty()) << path;
        int peak = 0;
        for (auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 3000) << path << " is nearly silent";
        EXPECT_LT(peak, 32500) << path << " clips";
        double sum = 0.0;
        for (auto v : s) sum += v;
        // Samples run to 32767, so the mean may be off zero by about 164 at most.
        EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.005 * 32767.0) << path << " has an offset";
        if (clip.value()->loops()) {
            // A loop is judged by its seam, as it need not pass through zero there. A one-shot has
            // nothing to run on into, so its last sample must lie within 64 of zero, about 0.2 %
            // of full scale.
            EXPECT_LE(std::abs(s.front() - s.back()), largestStep(s)) << path << " clicks at its loop point";
        } else {
            EXPECT_LE(std::abs(static_cast<int>(s.back())), 64) << path << " stops short of silence";
        }
    }
}
