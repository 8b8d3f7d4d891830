/*
 * Reads sound effects from JSON and synthesises them sample by sample. parse() fills a recipe
 * field by field within fixed ranges, then checks the total length, which bounds the memory
 * render() will need. render() adds the single tone, or one tone per layer, into a shared buffer,
 * then removes the offset and bends the peaks. Within a tone the pitch is worked out first;
 * oscillator, low-pass, high-pass and envelope follow in that order.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/audio/OffsetFilter.h"
#include "engine/audio/RecipeFields.h"

namespace engine::audio {

namespace {

// Also keeps envelope() from dividing by zero when attack is 0. It comes to about 22 samples.
constexpr float kMinAttack = 0.0005f; // a sharp edge, yet no click
constexpr float kStopFade = 0.005f;

// Serves the outer recipe and its layers. Layers are read with `allowLayers` false, which makes a
// nested "layers" an unknown key and ends the recursion at one level. A bad field is recorded and
// reading goes on, so one load can report several faults.
void readOne(const Json& j, SoundRecipe& r, LoadContext& ctx, bool allowLayers) {
    if (!j.is_object()) { ctx.fail("expected an object, got " + describeJsonType(j)); return; }
    if (allowLayers) {
        fields::onlyKnown(j, {"wave", "frequency", "minFrequency", "slide", "slideAccel", "vibratoDepth",
                              "vibratoRate", "arpeggio", "arpeggioTime", "duty", "dutySweep", "repeat", "attack",
                              "sustain", "punch", "decay", "lowPass", "lowPassSweep", "highPass", "volume",
                              "delay", "seed", "layers"}, ctx);
    } else {
        fields::onlyKnown(j, {"wave", "frequency", "minFrequency", "slide", "slideAccel", "vibratoDepth",
                              "vibratoRate", "arpeggio", "arpeggioTime", "duty", "dutySweep", "repeat", "attack",
                              "sustain", "punch", "decay", "lowPass", "lowPassSweep", "highPass", "volume",
                              "delay", "seed"}, ctx);
    }
    std::string wave;
    fields::text(j, "wave", wave, ctx);
    if (!wave.empty()) {
        if (auto w = waveNamed(wave)) r.wave = *w;
        else {
            LoadContext::Scope s(ctx, "wave");
            ctx.fail("unknown wave '" + wave + "' (square, triangle, sawtooth, sine or noise)");
        }
    }
    fields::number(j, "frequency", r.frequency, 10.0f, 20000.0f, ctx);
    fields::number(j, "minFrequency", r.minFrequency, 0.0f, 20000.0f, ctx);
    fields::number(j, "slide", r.slide, -64.0f, 64.0f, ctx);
    fields::number(j, "slideAccel", r.slideAccel, -256.0f, 256.0f, ctx);
    fields::number(j, "vibratoDepth", r.vibratoDepth, 0.0f, 24.0f, ctx);
    fields::number(j, "vibratoRate", r.vibratoRate, 0.0f, 100.0f, ctx);
    fields::number(j, "arpeggio", r.arpeggio, -48.0f, 48.0f, ctx);
    fields::number(j, "arpeggioTime", r.arpeggioTime, 0.0f, 10.0f, ctx);
    fields::number(j, "duty", r.duty, 0.0f, 1.0f, ctx);
    fields::number(j, "dutySweep", r.dutySweep, -10.0f, 10.0f, ctx);
    fields::number(j, "repeat", r.repeat, 0.0f, 10.0f, ctx);
    fields::number(j, "attack", r.attack, 0.0f, 10.0f, ctx);
    fields::number(j, "sustain", r.sustain, 0.0f, 10.0f, ctx);
    fields::number(j, "punch", r.punch, 0.0f, 4.0f, ctx);
    fields::number(j, "decay", r.decay, 0.0f, 10.0f, ctx);
    fields::number(j, "lowPass", r.lowPass, 0.0f, 22050.0f, ctx);
    fields::number(j, "lowPassSweep", r.lowPassSweep, -64.0f, 64.0f, ctx);
    fields::number(j, "highPass", r.highPass, 0.0f, 22050.0f, ctx);
    fields::number(j, "volume", r.volume, 0.0f, 1.0f, ctx);
    fields::number(j, "delay", r.delay, 0.0f, 10.0f, ctx);
    // A float holds whole numbers exactly up to 1000000 and beyond, so a whole seed survives the
    // conversion.
    float seed = 1.0f;
    fields::number(j, "seed", seed, 0.0f, 1000000.0f, ctx);
    r.seed = static_cast<std::uint32_t>(seed);
    if (allowLayers && j.contains("layers")) {
        LoadContext::Scope s(ctx, "layers");
        const Json& layers = j["layers"];
        if (!layers.is_array() || layers.empty()) { ctx.fail("expected a non-empty array of sounds"); return; }
        if (layers.size() > SoundRecipe::kMaxLayers) {
            ctx.fail(std::to_string(layers.size()) + " layers; a sound may mix at most " +
                     std::to_string(SoundRecipe::kMaxLayers));
            return;
        }
        // With layers the volume is a master level, so its default becomes 1 instead of 0.5 and
        // the key is read again over it. A layer at 0.5 thus stays at 0.5 when no outer volume is
        // given.
        r.volume = 1.0f;
        fields::number(j, "volume", r.volume, 0.0f, 1.0f, ctx);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            LoadContext::Scope li(ctx, i);
            SoundRecipe layer;
            layer.seed = r.seed + static_cast<std::uint32_t>(i) * 7919u;
            readOne(layers[i], layer, ctx, false);
            r.layers.push_back(std::move(layer));
        }
    }
}

// Gain at `t` seconds into the tone, delay not counted. With punch 1 the hold starts at 2 and
// falls to 1; halfway through the decay the gain is 0.5 squared, 0.25. A sustain of 0 skips the
// hold, so nothing is divided by it.
float envelope(const SoundRecipe& r, float t) {
    float attack = std::max(r.attack, kMinAttack);
    if (t < attack) return t / attack;
    t -= attack;
    if (t < r.sustain) return 1.0f + r.punch * (1.0f - t / r.sustain);
    t -= r.sustain;
    if (r.decay <= 0.0f || t >= r.decay) return 0.0f;
    float u = 1.0f - t / r.decay;
    return u * u;
}

void renderTone(const SoundRecipe& r, std::vector<float>& out) {
    const double sr = kSampleRate;
    const auto start = static_cast<std::size_t>(r.delay * sr);
    const auto count = static_cast<std::size_t>((std::max(r.attack, kMinAttack) + r.sustain + r.decay) * sr);
    if (out.size() < start + count) out.resize(start + count, 0.0f);
    Oscillator osc(r.wave, r.seed);
    float low = 0.0f, highState = 0.0f;
    float stopGain = 1.0f;
    bool stopping = false;
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i / sr);
        // Slide and arpeggio follow the restarting clock `local`; vibrato, duty, the low-pass
        // sweep and the envelope run on with `t`.
        float local = r.repeat > 0.0f ? std::fmod(t, r.repeat) : t;
        // The slide added up over time: -2 octaves per second gives -1 octave after 0.5 s, so 440
        // Hz has fallen to 220.
        double octaves = r.slide * local + 0.5 * r.slideAccel * local * local;
        double freq = r.frequency * std::exp2(octaves);
        if (r.arpeggioTime > 0.0f && local >= r.arpeggioTime) freq *= std::exp2(r.arpeggio / 12.0);
        if (r.vibratoDepth > 0.0f)
            freq *= std::exp2(r.vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * r.vibratoRate * t));
        // Tested before the clamp, which would hide a fall below 10 Hz. Once set it stays set,
        // even if a repeat brings the pitch back up.
        if (r.minFrequency > 0.0f && freq < r.minFrequency) stopping = true;
        freq = std::clamp(freq, 10.0, 20000.0);
        // At a duty of 0 or 1 the square wave would be a constant level, hence the margin.
        float duty = std::clamp(r.duty + r.dutySweep * t, 0.05f, 0.95f);
        float x = osc.next(freq, duty, sr);
        if (r.lowPass > 0.0f) {
            double cut = std::clamp(static_cast<double>(r.lowPass) * std::exp2(r.lowPassSweep * t), 20.0, 20000.0);
            // Share of the gap to the input closed per sample: about 0.13 for a cut-off of 1000
            // Hz.
            float a = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cut / sr));
            low += a * (x - low);
            x = low;
        }
        if (r.highPass > 0.0f) {
            // The high-pass tracks the slow part of the signal and subtracts it.
            float a = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * r.highPass / sr));
            highState += a * (x - highState);
            x -= highState;
        }
        if (stopping) {
            // Reaches zero after about 220 samples, which avoids the click of a sudden stop.
            stopGain -= static_cast<float>(1.0 / (kStopFade * sr));
            if (stopGain <= 0.0f) break;
        }
        out[start + i] += x * envelope(r, t) * r.volume * stopGain;
    }
}

} // namespace

SoundRecipe SoundRecipe::parse(const Json& json, LoadContext& ctx) {
    SoundRecipe r;
    readOne(json, r, ctx, true);
    if (!ctx.failed() && r.length() > kMaxSeconds) {
        std::ostringstream why;
        why << std::fixed << std::setprecision(2) << "the sound lasts " << r.length() << " s (delays, attack, sustain and decay); a sound may last at most "
            << std::setprecision(0) << kMaxSeconds << " s";
        ctx.fail(why.str());
    }
    return r;
}

// A layered sound's own attack, sustain and decay do not count: with delay 0.5 and layers of 1 and
// 1.3 s the length is 1.8 s.
float SoundRecipe::length() const {
    if (!layers.empty()) {
        float longest = 0.0f;
        for (const auto& l : layers) longest = std::max(longest, l.length());
        return delay + longest;
    }
    return delay + std::max(attack, kMinAttack) + sustain + decay;
}

std::vector<float> SoundRecipe::render() const {
    std::vector<float> out;
    // The parser refuses such recipes; one made in code gets nothing rather than a blow-up.
    if (!(length() <= kMaxSeconds + 0.01f) || layers.size() > kMaxLayers) return out;
    if (layers.empty()) renderTone(*this, out);
    for (const auto& l : layers) {
        // Works on a copy, so the recipe stays as it is: the outer delay is added to the layer's,
        // and the outer volume multiplies the layer's.
        SoundRecipe shifted = l;
        shifted.delay += delay;
        shifted.volume *= volume;
        renderTone(shifted, out);
    }
    removeOffset(out, kSampleRate);
    // Punchy layers can stack past full scale: bend the peaks instead of clipping them.
    for (float& x : out) {
        float a = std::fabs(x);
        // Carries on smoothly from 0.8 and levels off towards 1: a peak of 1.0 becomes about 0.95,
        // with its sign kept.
        if (a > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
    }
    return out;
}

} // namespace engine::audio
