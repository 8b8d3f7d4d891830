#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/LoadContext.h"
#include "engine/audio/Waveform.h"

namespace engine::audio {

// How one voice of a track sounds: an oscillator with an attack-decay-sustain-release
// envelope, optional vibrato, pitch slide (drums) and low- and high-pass filters.
struct Instrument {
    Wave wave = Wave::Square;
    float duty = 0.5f;           // square wave high part, 0..1
    float attack = 0.005f;       // seconds
    float decay = 0.1f;          // seconds from full to the sustain level
    float sustain = 0.7f;        // level held while the note is held, 0..1
    float release = 0.05f;       // seconds to silence after the note ends
    float volume = 0.5f;         // 0..1
    float vibratoDepth = 0.0f;   // semitones
    float vibratoRate = 5.0f;    // Hz
    float vibratoDelay = 0.15f;  // seconds into a note before vibrato starts
    float slide = 0.0f;          // octaves per second (kick drums fall)
    float lowPass = 0.0f;        // cut-off Hz (0: off)
    float highPass = 0.0f;       // cut-off Hz (0: off); keeps hats crisp
    float arpeggioRate = 24.0f;  // Hz: chord notes ("C4/0,4,7") cycle this fast
    int note = 60;               // pitch of an "x" hit (MIDI number; 60 is C4)
};

// One note of a voice: start and length in steps, MIDI pitch and the chord it cycles through.
struct NoteEvent {
    int step = 0;
    int length = 1;
    int pitch = 60;
    std::vector<int> chord; // semitone offsets; empty: the plain note
};

// A voice: an instrument playing a sequence of patterns, repeated to fill the track.
struct MusicVoice {
    std::string instrument;
    std::vector<NoteEvent> notes; // the whole sequence, steps from its start
    int steps = 0;                // length of one pass through the sequence
    int transpose = 0;            // semitones
    float volume = 1.0f;
};

// A chiptune track in text: tempo, instruments, patterns of notes, voices that chain patterns.
// The track's length is its longest voice; shorter voices repeat. A looping track renders
// exactly one loop with note tails wrapped onto its start, so it repeats without a seam.
struct MusicScore {
    // What a score may hold; beyond any of these the file is refused with a load error, so a
    // hostile file cannot make the renderer ask for gigabytes or minutes of work. The shipped
    // tracks use at most 120 s, 7 voices, 7 instruments, 32 patterns of 32 steps, sequences of
    // 36 patterns, chords of 3 notes and 591 s of note time (docs/data-formats.md).
    static constexpr double kMaxSeconds = 300.0;        // a track's length (a stinger's tail rings on)
    static constexpr double kMaxNoteSeconds = 3600.0;   // every rendered note's length + release, summed
    static constexpr std::size_t kMaxVoices = 32;
    static constexpr std::size_t kMaxInstruments = 64;
    static constexpr std::size_t kMaxPatterns = 1024;
    static constexpr int kMaxPatternSteps = 4096;
    static constexpr std::size_t kMaxSequence = 1024;   // pattern names in one voice's sequence
    static constexpr std::size_t kMaxChord = 16;        // semitone offsets of one chord note

    float tempo = 120.0f;        // beats per minute
    int stepsPerBeat = 4;        // a step is a sixteenth note by default
    bool loop = true;            // false: a stinger that plays once
    float volume = 0.3f;
    std::uint32_t seed = 1;
    std::map<std::string, Instrument> instruments;
    std::vector<MusicVoice> voices;

    // Reads a score; errors go to `ctx` (every one found).
    static MusicScore parse(const Json& json, LoadContext& ctx);
    // Steps in the track.
    int steps() const;
    // Seconds per step.
    double stepSeconds() const { return 60.0 / (tempo * stepsPerBeat); }
    // The track's length in seconds (one loop; a stinger's last notes ring on past it).
    double seconds() const { return steps() * stepSeconds(); }
    // Seconds of note rendering the track costs: every note played, repeats included, for its
    // length plus its instrument's release.
    double noteSeconds() const;
    // Renders mono samples in -1..1 at kSampleRate. Same score, same samples. A score beyond
    // kMaxSeconds or kMaxNoteSeconds (only one built in code can be) renders nothing.
    std::vector<float> render() const;
};

// The MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 when it is not one.
int noteNumber(std::string_view name);

} // namespace engine::audio
