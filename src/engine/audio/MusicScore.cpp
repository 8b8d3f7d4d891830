/*
 * Turns the JSON form of a chiptune track into a MusicScore, and a score into mono samples.
 * parse() reads the tempo and instruments first, because readVoices() needs the step length and
 * each instrument's release and hit note. readVoices() then reads patterns on demand through
 * readPattern() and flattens a voice's sequence into one list of notes in rising step order.
 * noteSeconds() and render() walk that list alike, repeating shorter voices up to the longest, so
 * their loops must stay in step. Reading goes on past most errors to report more of them, so a
 * score from a failed load may be partial.
 */
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/audio/OffsetFilter.h"
#include "engine/audio/RecipeFields.h"

namespace engine::audio {

// Takes the letter's semitones above C, applies one accidental and adds the octave: C4 gives 0 +
// 12 * 5 = 60, Bb2 gives 11 - 1 + 12 * 3 = 46. The lowest name, Cb0, gives 11, so -1 can't be
// mistaken for a note.
int noteNumber(std::string_view name) {
    static constexpr int base[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int n = base[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') { ++n; ++i; }
    else if (name[i] == 'b') { --n; ++i; }
    // Exactly one character, the octave digit, must be left. The size test comes first, so "C#" is
    // refused before name[2] is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
    return n + 12 * (name[i] - '0' + 1);
}

namespace {

// Starts from the Instrument defaults and overwrites each field that reads well, so a key that is
// left out or refused keeps its default and the remaining keys are still checked.
Instrument readInstrument(const Json& j, LoadContext& ctx) {
    Instrument in;
    if (!j.is_object()) { ctx.fail("expected an object, got " + describeJsonType(j)); return in; }
    fields::onlyKnown(j, {"wave", "duty", "attack", "decay", "sustain", "release", "volume", "vibratoDepth",
                          "vibratoRate", "vibratoDelay", "slide", "lowPass", "highPass", "arpeggioRate", "note"}, ctx);
    std::string wave;
    fields::text(j, "wave", wave, ctx);
    if (!wave.empty()) {
        if (auto w = waveNamed(wave)) in.wave = *w;
        else { LoadContext::Scope s(ctx, "wave"); ctx.fail("unknown wave '" + wave + "'"); }
    }
    fields::number(j, "duty", in.duty, 0.0f, 1.0f, ctx);
    fields::number(j, "attack", in.attack, 0.0f, 10.0f, ctx);
    fields::number(j, "decay", in.decay, 0.0f, 10.0f, ctx);
    fields::number(j, "sustain", in.sustain, 0.0f, 1.0f, ctx);
    fields::number(j, "release", in.release, 0.0f, 10.0f, ctx);
    fields::number(j, "volume", in.volume, 0.0f, 1.0f, ctx);
    fields::number(j, "vibratoDepth", in.vibratoDepth, 0.0f, 12.0f, ctx);
    fields::number(j, "vibratoRate", in.vibratoRate, 0.0f, 50.0f, ctx);
    fields::number(j, "vibratoDelay", in.vibratoDelay, 0.0f, 10.0f, ctx);
    fields::number(j, "slide", in.slide, -64.0f, 64.0f, ctx);
    fields::number(j, "lowPass", in.lowPass, 0.0f, 22050.0f, ctx);
    fields::number(j, "highPass", in.highPass, 0.0f, 22050.0f, ctx);
    fields::number(j, "arpeggioRate", in.arpeggioRate, 1.0f, 100.0f, ctx);
    std::string note;
    fields::text(j, "note", note, ctx);
    if (!note.empty()) {
        int n = noteNumber(note);
        if (n < 0) { LoadContext::Scope s(ctx, "note"); ctx.fail("not a note name: '" + note + "'"); }
        else in.note = n;
    }
    return in;
}

// The pitch of an "x" in a read pattern: the voice's instrument fills in its own note.
constexpr int kHitPitch = -1;
// The largest shift of a pattern named with one ("a+5"), semitones.
constexpr int kMaxShift = 24;

// One pattern text, read once however many voices and sequences name it.
struct Pattern {
    std::vector<NoteEvent> notes; // steps from the pattern's start
    int steps = 0;
    // Kept so that readVoices() can add a pattern's note time in one step each time a sequence
    // names it, without walking the notes again.
    int heldSteps = 0;            // the notes' lengths summed
    bool failed = false;
};

std::string count(std::size_t n, const char* what) { return std::to_string(n) + " " + what; }

std::string noteTimeLimit() {
    return "a score's notes may sound for at most " + std::to_string(static_cast<int>(MusicScore::kMaxNoteSeconds)) +
           " s in all (each note's length plus release, repeats included)";
}

// Reads one pattern text; errors go to `ctx` (only the first bad token: a hostile pattern of a
// million typos gives one line, not a million).
Pattern readPattern(const std::string& text, LoadContext& ctx) {
    // Each token but "|" takes one step: "C4 - . x" gives C4 at step 0 with length 2 and a hit at
    // step 3, four steps in all.
    Pattern p;
    std::istringstream in(text);
    std::string token;
    int step = 0;
    // The note a "-" would lengthen, or null after a rest, a bad token or at the start; a hold
    // therefore can't reach back into the previous pattern of a sequence. It points into p.notes,
    // whose storage may move on push_back, so it is set anew after each push.
    NoteEvent* open = nullptr;
    auto failOnce = [&](std::string reason) {
        if (!p.failed) ctx.fail(std::move(reason));
        p.failed = true;
    };
    while (in >> token) {
        if (token == "|") continue;
        // Tested after bar lines are skipped, so a full pattern may still end in "|".
        if (step == MusicScore::kMaxPatternSteps) {
            failOnce("a pattern may have at most " + count(static_cast<std::size_t>(MusicScore::kMaxPatternSteps), "steps"));
            break;
        }
        if (token == "-") {
            // With no open note a hold is just a silent step.
            if (open) ++open->length;
            ++step;
            continue;
        }
        if (token == ".") { open = nullptr; ++step; continue; }
        std::string name = token;
        std::vector<int> chord;
        if (auto slash = token.find('/'); slash != std::string::npos) {
            name = token.substr(0, slash);
            std::istringstream parts(token.substr(slash + 1));
            std::string part;
            while (std::getline(parts, part, ',')) {
                char* end = nullptr;
                long v = std::strtol(part.c_str(), &end, 10);
                // An empty part ("0,,7"), trailing letters, an offset out of range or one offset
                // too many spoils the whole chord. strtol clamps a number too big for a long, so
                // that fails the range test too.
                if (part.empty() || *end || v < -24 || v > 24 || chord.size() == MusicScore::kMaxChord) {
                    chord.clear();
                    // An empty name makes noteNumber() return -1, which sends a bad chord to the
                    // same error as a bad note.
                    name.clear();
                    break;
                }
                chord.push_back(static_cast<int>(v));
            }
        }
        // kHitPitch has the same value as noteNumber()'s failure result, so this flag is what
        // tells a hit from a bad name.
        bool hit = name == "x";
        int pitch = hit ? kHitPitch : noteNumber(name);
        if (!hit && pitch < 0) {
            failOnce("unknown note '" + token.substr(0, 40) + (token.size() > 40 ? "...'" : "'") +
                     " (a note such as C4, F#3 or Bb2, x, '-' to hold, '.' to rest; a chord such as A3/0,3,7 of at most " +
                     count(MusicScore::kMaxChord, "offsets") + " from -24 to 24)");
            // A bad token still takes its step, so the notes after it keep their places.
            ++step;
            open = nullptr;
            continue;
        }
        p.notes.push_back({step, 1, pitch, std::move(chord)});
        open = &p.notes.back();
        ++step;
    }
    p.steps = step;
    for (const NoteEvent& n : p.notes) p.heldSteps += n.length;
    return p;
}

float noteEnvelope(const Instrument& in, double t, double gate) {
    // The floor of 2 ms keeps an attack of 0 from dividing by zero and from starting the note with
    // a jump.
    double attack = std::max<double>(in.attack, 0.002);
    // The level while the note is held: a straight rise to 1, then a squared fall to sustain. With
    // sustain 0.7, halfway through the decay k is 0.5 and the level 0.7 + 0.3 * 0.25 = 0.775.
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (in.decay <= 0.0 || u >= in.decay) return static_cast<double>(in.sustain);
        double k = 1.0 - u / in.decay;
        return in.sustain + (1.0 - in.sustain) * k * k;
    };
    if (t < gate) return static_cast<float>(held(t));
    // The 3 ms floor is repeated in readVoices(), noteSeconds() and render(); they must agree, or
    // a tail would be cut short or counted wrongly.
    double release = std::max<double>(in.release, 0.003);
    double u = (t - gate) / release;
    if (u >= 1.0) return 0.0f;
    // The release falls from the level reached at the gate, not from sustain, so a note let go
    // during its attack doesn't jump. Halfway through, a quarter of that level is left.
    return static_cast<float>(held(gate) * (1.0 - u) * (1.0 - u));
}

// Reads the voices, each pattern text once however often it is named.
void readVoices(const Json& voices, const Json* patterns, MusicScore& s, LoadContext& ctx) {
    // The longest voice a track may have at this tempo; checked as each pattern is added, so a
    // sequence that names a long pattern over and over stops at the limit.
    const double maxSteps = MusicScore::kMaxSeconds / s.stepSeconds();
    // Every voice plays each of its own notes at least once, so their sounding time so far is a
    // floor of the track's note time: passing the limit stops the reading there, before a
    // hostile file's notes pile up in memory. Repeats are counted once the voices are known.
    double sounding = 0.0;
    // Keyed by the name without its shift, so "a" and "a+5" share one entry. A pattern that failed
    // is stored as well, which keeps its error from being reported again for each use.
    std::map<std::string, Pattern, std::less<>> read;
    LoadContext::Scope sv(ctx, "voices");
    for (std::size_t v = 0; v < voices.size(); ++v) {
        LoadContext::Scope si(ctx, v);
        const Json& vj = voices[v];
        MusicVoice voice;
        if (!vj.is_object()) { ctx.fail("expected an object"); continue; }
        fields::onlyKnown(vj, {"instrument", "sequence", "transpose", "volume"}, ctx);
        fields::text(vj, "instrument", voice.instrument, ctx);
        auto inst = s.instruments.find(voice.instrument);
        // An unknown instrument doesn't end the voice: its sequence is still checked, with note 60
        // and the shortest release standing in below.
        if (inst == s.instruments.end()) {
            LoadContext::Scope sk(ctx, "instrument");
            ctx.fail("no instrument named '" + voice.instrument + "'");
        }
        float transpose = 0.0f;
        fields::number(vj, "transpose", transpose, -48.0f, 48.0f, ctx);
        // The cast drops any fraction towards zero: 2.7 becomes 2 and -2.7 becomes -2.
        voice.transpose = static_cast<int>(transpose);
        fields::number(vj, "volume", voice.volume, 0.0f, 1.0f, ctx);
        auto seq = vj.find("sequence");
        LoadContext::Scope sq(ctx, "sequence");
        if (seq == vj.end() || !seq->is_array() || seq->empty()) { ctx.fail("expected a non-empty array of pattern names"); continue; }
        if (seq->size() > MusicScore::kMaxSequence) {
            ctx.fail(count(seq->size(), "pattern names") + "; a sequence may have at most " + count(MusicScore::kMaxSequence, "names"));
            continue;
        }
        int hit = inst != s.instruments.end() ? inst->second.note : 60;
        double release = std::max<double>(inst != s.instruments.end() ? inst->second.release : 0.0f, 0.003);
        bool stopped = false;
        for (std::size_t p = 0; p < seq->size(); ++p) {
            LoadContext::Scope sp(ctx, p);
            const Json& name = (*seq)[p];
            // "a+5" names pattern "a" five semitones up ("a-2": two down), for a section played
            // again in another key; a pattern really named so comes first.
            std::string key;
            int shift = 0;
            if (name.is_string()) key = name.get<std::string>();
            if (patterns && !key.empty() && !patterns->contains(key)) {
                // Splitting at the last sign lets names contain signs: "lead-a+5" gives "lead-a"
                // shifted by 5. It also means the digits hold no sign of their own, so n can't be
                // negative.
                const auto sign = key.find_last_of("+-");
                int n = 0;
                const char* digits = key.c_str() + (sign == std::string::npos ? key.size() : sign + 1);
                auto [end, ec] = std::from_chars(digits, key.c_str() + key.size(), n);
                // The whole rest of the key must be a number and some name must stand before the
                // sign. Otherwise the key stays as written, as with "a+25", and fails the lookup
                // below.
                if (sign != std::string::npos && sign > 0 && ec == std::errc() && end == key.c_str() + key.size() &&
                    *digits != '\0' && n <= kMaxShift) {
                    shift = key[sign] == '-' ? -n : n;
                    key.resize(sign);
                }
            }
            if (!name.is_string() || !patterns || !patterns->contains(key) || !(*patterns)[key].is_string()) {
                ctx.fail("no pattern named " + name.dump(-1, ' ', false, Json::error_handler_t::replace) +
                         " (a pattern's name, or a name and a shift such as \"a+5\" of at most " +
                         std::to_string(kMaxShift) + " semitones)");
                continue;
            }
            auto found = read.find(key);
            if (found == read.end()) {
                // Its errors belong to the pattern, not to the first voice that names it.
                LoadContext at(ctx.file(), nullptr);
                LoadContext::Scope sp2(at, "patterns");
                LoadContext::Scope sk(at, key);
                found = read.emplace(key, readPattern((*patterns)[key].get_ref<const std::string&>(), at)).first;
                for (const LoadError& e : at.errors()) ctx.failWith(e);
            }
            // The reference stays good while more patterns are read, since inserting into a
            // std::map doesn't move its entries.
            const Pattern& pattern = found->second;
            if (voice.steps + static_cast<double>(pattern.steps) > maxSteps) {
                ctx.fail("the voice runs past " + std::to_string(static_cast<int>(MusicScore::kMaxSeconds)) +
                         " s here; a track may last at most " + std::to_string(static_cast<int>(MusicScore::kMaxSeconds)) + " s");
                stopped = true;
                break;
            }
            // At 0.125 s a step, a pattern of 3 notes held for 8 steps in all with a release of
            // 0.05 s adds 1.0 + 0.15 = 1.15 s.
            sounding += pattern.heldSteps * s.stepSeconds() + static_cast<double>(pattern.notes.size()) * release;
            if (sounding > MusicScore::kMaxNoteSeconds) {
                ctx.fail(noteTimeLimit()); // later voices could only add to it
                return;
            }
            for (const NoteEvent& note : pattern.notes) {
                // The stored pattern is shared, so the changes go to the copy. The voice's
                // transpose isn't added here: render() applies it, to hits as well as to named
                // notes.
                voice.notes.push_back(note);
                voice.notes.back().step += voice.steps;
                if (note.pitch == kHitPitch) voice.notes.back().pitch = hit;
                else voice.notes.back().pitch += shift; // a drum's hit keeps its own note
            }
            // Moved on after the notes are copied, so the next pattern starts where this one ends.
            // This keeps voice.notes in rising step order, which lets noteSeconds() and render()
            // stop at the first note past the end.
            voice.steps += pattern.steps;
        }
        // When the length limit stopped the first pattern the voice is empty too, but that error
        // has already been given.
        if (voice.steps == 0 && !stopped) ctx.fail("the sequence has no steps");
        s.voices.push_back(std::move(voice));
    }
}

} // namespace

MusicScore MusicScore::parse(const Json& j, LoadContext& ctx) {
    MusicScore s;
    if (!j.is_object()) { ctx.fail("expected an object, got " + describeJsonType(j)); return s; }
    fields::onlyKnown(j, {"tempo", "stepsPerBeat", "loop", "volume", "seed", "instruments", "patterns", "voices"}, ctx);
    // Tempo and stepsPerBeat must be set before readVoices() runs. Their lower bounds, and the
    // defaults kept after a refused value, keep stepSeconds() from dividing by zero.
    fields::number(j, "tempo", s.tempo, 20.0f, 400.0f, ctx);
    float spb = 4.0f;
    fields::number(j, "stepsPerBeat", spb, 1.0f, 16.0f, ctx);
    s.stepsPerBeat = static_cast<int>(spb);
    fields::flag(j, "loop", s.loop, ctx);
    fields::number(j, "volume", s.volume, 0.0f, 1.0f, ctx);
    float seed = 1.0f;
    fields::number(j, "seed", seed, 0.0f, 1000000.0f, ctx);
    s.seed = static_cast<std::uint32_t>(seed);

    if (auto it = j.find("instruments"); it != j.end() && it->is_object()) {
        LoadContext::Scope sc(ctx, "instruments");
        // The size is tested before any entry is read, so an oversized object costs one error and
        // no work.
        if (it->size() > kMaxInstruments) {
            ctx.fail(count(it->size(), "instruments") + "; a score may have at most " + count(kMaxInstruments, "instruments"));
            return s;
        }
        for (auto i = it->begin(); i != it->end(); ++i) {
            LoadContext::Scope si(ctx, i.key());
            s.instruments[i.key()] = readInstrument(*i, ctx);
        }
    } else {
        ctx.fail("expected \"instruments\": an object of named instruments");
    }
    const Json* patterns = nullptr;
    if (auto it = j.find("patterns"); it != j.end() && it->is_object()) {
        patterns = &*it;
        if (patterns->size() > kMaxPatterns) {
            LoadContext::Scope sp(ctx, "patterns");
            ctx.fail(count(patterns->size(), "patterns") + "; a score may have at most " + count(kMaxPatterns, "patterns"));
            return s;
        }
    } else {
        ctx.fail("expected \"patterns\": an object of named note texts");
    }
    auto voices = j.find("voices");
    if (voices == j.end() || !voices->is_array() || voices->empty()) {
        ctx.fail("expected \"voices\": a non-empty array");
        return s;
    }
    if (voices->size() > kMaxVoices) {
        LoadContext::Scope sv(ctx, "voices");
        ctx.fail(count(voices->size(), "voices") + "; a score may have at most " + count(kMaxVoices, "voices"));
        return s;
    }
    readVoices(*voices, patterns, s, ctx);
    // The full count, with repeats, runs once nothing has failed. readVoices() has by then held
    // each voice to the length limit, which bounds this walk.
    if (!ctx.failed() && s.noteSeconds() > kMaxNoteSeconds) ctx.fail(noteTimeLimit());
    return s;
}

int MusicScore::steps() const {
    // Stays 0 for a score without voices, and render() then returns an empty vector.
    int longest = 0;
    for (const auto& v : voices) longest = std::max(longest, v.steps);
    return longest;
}

double MusicScore::noteSeconds() const {
    // The same walk as render(), counting instead of sounding.
    const double stepLen = stepSeconds();
    const int total = steps();
    double sum = 0.0;
    for (const MusicVoice& voice : voices) {
        auto found = instruments.find(voice.instrument);
        // A voice with no steps must be skipped: pass * 0 would stay below total and the loop
        // would not end.
        if (found == instruments.end() || voice.steps == 0) continue;
        const double release = std::max<double>(found->second.release, 0.003);
        for (int pass = 0; pass * voice.steps < total; ++pass) {
            for (const NoteEvent& note : voice.notes) {
                int step = pass * voice.steps + note.step;
                if (step >= total) break;
                // A note is cut at the track's end, but its release is counted whole. In a 96-step
                // track, a 64-step voice's note at step 30 with length 8 sounds 8 steps in the
                // first pass, then starts at 94 and sounds 2.
                sum += std::min(note.length, total - step) * stepLen + release;
            }
        }
    }
    return sum;
}

std::vector<float> MusicScore::render() const {
    // The parser refuses such scores; one made in code gets nothing rather than gigabytes.
    if (seconds() > kMaxSeconds + 1.0 || noteSeconds() > kMaxNoteSeconds) return {};
    const double sr = kSampleRate;
    const double stepLen = stepSeconds();
    const int total = steps();
    const auto loopSamples = static_cast<std::size_t>(std::llround(total * stepLen * sr));
    std::vector<float> out(loopSamples, 0.0f);
    if (loopSamples == 0) return out;
    // Stepped once for each note rendered, in a fixed order, so notes get different seeds yet a
    // score renders the same each time. The unsigned arithmetic wraps on overflow by definition.
    std::uint32_t noteSeed = seed;
    for (std::size_t vi = 0; vi < voices.size(); ++vi) {
        const MusicVoice& voice = voices[vi];
        auto found = instruments.find(voice.instrument);
        if (found == instruments.end() || voice.steps == 0) continue;
        const Instrument& in = found->second;
        for (int pass = 0; pass * voice.steps < total; ++pass) {
            for (const NoteEvent& note : voice.notes) {
                int step = pass * voice.steps + note.step;
                if (step >= total) break;
                int length = std::min(note.length, total - step);
                double gate = length * stepLen;
                double span = gate + std::max<double>(in.release, 0.003);
                // Worked out from the step number and not added up note by note, so rounding
                // errors don't build up along the track.
                auto start = static_cast<std::size_t>(std::llround(step * stepLen * sr));
                auto count = static_cast<std::size_t>(span * sr);
                Oscillator osc(in.wave, noteSeed = noteSeed * 1664525u + 1013904223u);
                float low = 0.0f;
                // One-pole filter weight: a cut-off at a tenth of the sample rate gives 1 -
                // exp(-0.628), about 0.47. When off, the low-pass weight of 1 passes the input
                // straight through and the high-pass weight of 0 leaves nothing to subtract.
                float lowA = in.lowPass > 0.0f
                                 ? static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * in.lowPass / sr))
                                 : 1.0f;
                float high = 0.0f;
                float highA = in.highPass > 0.0f
                                  ? static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * in.highPass / sr))
                                  : 0.0f;
                double freq = 440.0;
                for (std::size_t i = 0; i < count; ++i) {
                    double t = i / sr;
                    // Pitch moves slowly next to the sample rate: work it out every 16 samples.
                    if ((i & 15u) == 0) {
                        // Semitones from A4, which is MIDI 69 and 440 Hz: C4 is -9, or about 261.6
                        // Hz.
                        double semis = note.pitch + voice.transpose - 69;
                        // At an arpeggioRate of 24 the chord 0,3,7 is at index 2 (offset 7) after
                        // 0.1 s, as 2.4 is cut to 2, and back at index 0 after 0.125 s.
                        if (!note.chord.empty())
                            semis += note.chord[static_cast<std::size_t>(t * in.arpeggioRate) % note.chord.size()];
                        // The sine is timed from the end of the delay, so vibrato starts at zero
                        // and the pitch doesn't jump.
                        if (in.vibratoDepth > 0.0f && t > in.vibratoDelay)
                            semis += in.vibratoDepth * std::sin(2.0 * std::numbers::pi * in.vibratoRate * (t - in.vibratoDelay));
                        // The slide is in octaves, so it is added after the division by 12: -8 for
                        // 0.25 s is two octaves down, a quarter of the frequency. The clamp holds
                        // steep slides within 10 to 20000 Hz.
                        freq = std::clamp(440.0 * std::exp2(semis / 12.0 + in.slide * t), 10.0, 20000.0);
                    }
                    float x = osc.next(freq, in.duty, sr);
                    low += lowA * (x - low);
                    high += highA * (low - high);
                    float sample = (low - high) * noteEnvelope(in, t, gate) * in.volume * voice.volume;
                    // A release tail can run past the last step. A loop folds it back onto the
                    // start, by modulo because a tail may be longer than a short loop; a one-shot
                    // grows to hold it.
                    std::size_t at = start + i;
                    if (at >= out.size()) {
                        if (loop) at %= loopSamples;
                        else out.resize(at + 1, 0.0f);
                    }
                    out[at] += sample;
                }
            }
        }
    }
    // Done on the finished mix, with wrapped tails in place, and before the limiter below, so that
    // a constant offset doesn't push one side of the wave into the limit.
    if (loop) removeOffsetLooped(out, kSampleRate);
    else removeOffset(out, kSampleRate);
    for (float& x : out) {
        x *= volume;
        // Gentle limit above 0.8 so a busy bar never clips.
        float a = std::fabs(x);
        // tanh stays at or below 1, so the result can't pass 1.0, and the curve leaves 0.8 at the
        // same slope. A peak of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95.
        if (a > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
    }
    return out;
}

} // namespace engine::audio
