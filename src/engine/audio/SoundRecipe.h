#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/LoadContext.h"
#include "engine/audio/Waveform.h"

namespace engine::audio {

// A synthesised sound effect: one oscillator through an envelope, a pitch slide, vibrato, an
// arpeggio jump, a duty sweep and two one-pole filters; or a mix of such layers. Times are
// seconds, pitches Hz, slides octaves per second. See docs/audio.md for the text form.
struct SoundRecipe {
    // What a recipe may hold; beyond it the file is refused with a load error. The shipped
    // sounds last at most 1.85 s and mix at most 5 layers (docs/data-formats.md).
    static constexpr float kMaxSeconds = 20.0f;   // length(), the longest layer with its delays
    static constexpr std::size_t kMaxLayers = 32;

    Wave wave = Wave::Square;
    float frequency = 440.0f;      // start pitch, Hz
    float minFrequency = 0.0f;     // the sound fades out when a falling slide passes this, Hz
    float slide = 0.0f;            // octaves per second (negative falls)
    float slideAccel = 0.0f;       // change of the slide, octaves per second squared
    float vibratoDepth = 0.0f;     // semitones
    float vibratoRate = 0.0f;      // Hz
    float arpeggio = 0.0f;         // semitones the pitch jumps by at arpeggioTime
    float arpeggioTime = 0.0f;     // seconds; 0: no jump
    float duty = 0.5f;             // square wave high part, 0..1
    float dutySweep = 0.0f;        // change of the duty per second
    float repeat = 0.0f;           // seconds; pitch, slide and arpeggio restart this often (0: never)
    float attack = 0.0f;           // seconds to full volume
    float sustain = 0.1f;          // seconds held
    float punch = 0.0f;            // extra volume at the start of the hold, fading over it
    float decay = 0.2f;            // seconds to silence (a falling curve)
    float lowPass = 0.0f;          // cut-off Hz (0: off)
    float lowPassSweep = 0.0f;     // octaves per second
    float highPass = 0.0f;         // cut-off Hz (0: off)
    float volume = 0.5f;           // 0..1
    float delay = 0.0f;            // seconds of silence before the sound (layers start later)
    std::uint32_t seed = 1;        // noise seed
    std::vector<SoundRecipe> layers; // when set, the sound is the mix of these instead

    // Reads a recipe; errors go to `ctx` (every one found). Unknown keys are errors.
    static SoundRecipe parse(const Json& json, LoadContext& ctx);
    // Total length in seconds (delay, attack, hold and decay; the longest layer).
    float length() const;
    // Renders mono samples in -1..1 at kSampleRate. Same recipe, same samples. A recipe beyond
    // the limits (only one built in code can be) renders nothing.
    std::vector<float> render() const;
};

} // namespace engine::audio
