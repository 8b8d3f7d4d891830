/*
 * Makes raw waveforms one sample at a time: a phase in 0..1 picks the point of the shape, then
 * moves on by frequency over sample rate. The phase carries over, so the pitch may change between
 * samples without restarting the cycle; noise keeps a phase of its own.
 */
#include "engine/audio/Waveform.h"

#include <cmath>
#include <numbers>

namespace engine::audio {

std::optional<Wave> waveNamed(std::string_view name) {
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "sawtooth") return Wave::Sawtooth;
    if (name == "sine") return Wave::Sine;
    if (name == "noise") return Wave::Noise;
    return std::nullopt;
}

// xorshift turns a non-zero state into another non-zero one, so the sequence never sticks at 0.
float NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xffffff) / static_cast<float>(0x7fffff) - 1.0f;
}

float Oscillator::next(double frequency, float duty, double sampleRate) {
    double step = frequency / sampleRate;
    float out = 0.0f;
    switch (wave_) {
    case Wave::Square: out = phase_ < duty ? 1.0f : -1.0f; break;
    case Wave::Triangle: out = static_cast<float>(phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_); break;
    case Wave::Sawtooth: out = static_cast<float>(2.0 * phase_ - 1.0); break;
    case Wave::Sine: out = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase_)); break;
    case Wave::Noise:
        // At 440 Hz this adds about 0.16 per sample, a new value every six or so; at high pitches
        // the loop draws several.
        noisePhase_ += step * 16.0;
        while (noisePhase_ >= 1.0) {
            noisePhase_ -= 1.0;
            noiseValue_ = noise_.next();
        }
        out = noiseValue_;
        break;
    }
    phase_ += step;
    phase_ -= std::floor(phase_);
    return out;
}

} // namespace engine::audio
